set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Designated initialisers may leave members to their defaults.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # g++ 12 sees overlapping copies in plain std::string concatenation (GCC bug 105329).
  add_compile_options(-Wno-restrict)
endif()

# No checkout path reaches an object file, so that checkouts share one compiler cache.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

# The release and sanitized builds compile their sources eight to a unit (CMAKE_UNITY_BUILD in their presets), which
# takes them a third of the time: a unit parses the shared headers and instantiates the shared templates once. The
# sources of a unit share its unnamed namespace, so two sources of one target may not define one name there. The dev
# build compiles every source alone, as clang-tidy reads it, and they catch an include that a source forgot. g++
# takes a type of an unnamed namespace in a class of such a unit for one in a header, which they would tell apart.
if(CMAKE_UNITY_BUILD)
  add_compile_options(-Wno-subobject-linkage)
endif()

# Stack traces in the log name their functions from the exported symbols.
add_link_options(-rdynamic)

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

set(TINDLEWICK_SANITIZE "" CACHE STRING "The value of -fsanitize=, or empty for none")
add_library(sanitizers INTERFACE)
if(TINDLEWICK_SANITIZE)
  target_compile_options(sanitizers INTERFACE
    -fsanitize=${TINDLEWICK_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(sanitizers INTERFACE -fsanitize=${TINDLEWICK_SANITIZE})
endif()
