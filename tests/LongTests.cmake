# ctest reads this once it knows the tests of every folder, and starts those of the highest COST first. A build folder
# that has run its tests before orders them by the times it took; a new one knows none, and would start the tests in
# the order of their folders, so that the longest might start last and finish alone. These take longest, in about the
# seconds that each takes under AddressSanitizer.
set(long_tests
  "^MovedClock\\." 40
  "^TableDraw\\." 40
  "^Hands/EveryMachine\\." 30
  "^Poker/EachMachine\\." 30
  "^Rounds/Killed" 25
  "^RealWindow" 20
  "^Table\\.TheLuckyDraw" 20
  "^TableThreaded\\." 18
  "^Scenes/EachTableSize\\." 17
  "^Account\\.(NoDamage|AKilledProcess)" 15
  "^Scenes/EveryMachine\\..*_10( |$)" 10
  "^NotSaved\\." 8
  "^HoldTrainerThreaded\\." 6)

# Each folder's tests, as its discovery lists them.
get_cmake_property(variables VARIABLES)
list(FILTER variables INCLUDE REGEX "-tests_TESTS$")
list(LENGTH long_tests length)
math(EXPR last "${length} - 2")
foreach(folder_tests IN LISTS variables)
  foreach(test IN LISTS ${folder_tests})
    foreach(index RANGE 0 ${last} 2)
      list(GET long_tests ${index} pattern)
      if(test MATCHES "${pattern}")
        math(EXPR index "${index} + 1")
        list(GET long_tests ${index} cost)
        set_tests_properties("${test}" PROPERTIES COST ${cost})
        break()
      endif()
    endforeach()
  endforeach()
endforeach()
