/*
 * Answers the app's questions about the Linux desktop around it and starts the system's helper
 * programs. `OpenAddress` checks an address and hands it to `opener`, by default `OpenWithSystem`,
 * which starts a child process and records it in `openings_`. `TakeAnswers` then polls those
 * children and runs the callbacks gathered in `failures_`. It has to be called regularly, or ended
 * openers are not reaped and no failure is told.
 */
#include "engine/platform/Desktop.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <linux/if.h>
#include <netpacket/packet.h>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/platform/Log.h"
#include "helpers/bytes/ByteHelper.h"

namespace tindlewick {
namespace {

constexpr std::string_view kOpenableSchemes[] = {"http://", "https://", "mailto:", "market://"};
constexpr std::string_view kModemPrefixes[] = {"ww", "rmnet", "ppp"};
constexpr std::chrono::seconds kNetworkAnswerLife{2};
constexpr const char* kSystemOpener = "xdg-open";
constexpr const char* kSystemNotifier = "notify-send";

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool IsOpenable(const std::string& address) {
  // Taking the character as unsigned keeps the bytes of UTF-8 text above 0x7f from counting as
  // negative, and so as control characters.
  const auto isControl = [](unsigned char c) { return c < ' ' || c == 0x7f; };
  const auto isScheme = [&](std::string_view scheme) {
    return strncasecmp(address.c_str(), scheme.data(), scheme.size()) == 0;
  };
  return std::ranges::none_of(address, isControl) && std::ranges::any_of(kOpenableSchemes, isScheme);
}

Reachability ReachabilityThrough(const ifaddrs& link) {
  const bool hasAddress =
      link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
  // The list has an entry for each address of an interface, so one that is up but has no IP
  // address does not count as a connection.
  if (!hasAddress || (link.ifa_flags & IFF_LOOPBACK) || !(link.ifa_flags & IFF_RUNNING)) return Reachability::None;
  const std::string_view name = link.ifa_name;
  const bool modem = std::ranges::any_of(kModemPrefixes, [name](auto prefix) { return name.starts_with(prefix); });
  return modem ? Reachability::Carrier : Reachability::LocalArea;
}

Reachability ProbeNetwork() {
  ifaddrs* links = nullptr;
  if (getifaddrs(&links) != 0) return Reachability::None;
  Reachability best = Reachability::None;
  // Relies on the order of `Reachability`: with both "wwan0" (Carrier) and "eth0" (LocalArea)
  // running, the answer is LocalArea.
  for (const ifaddrs* link = links; link; link = link->ifa_next) best = std::max(best, ReachabilityThrough(*link));
  freeifaddrs(links);
  return best;
}

/// Starts a program that shares neither the game's files nor its terminal, and so outlives a Ctrl-C. Gives 0 or errno.
int Spawn(pid_t& child, char* const arguments[]) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
  }
  // Closes every descriptor above the three standard ones, which were just pointed at /dev/null.
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

  // Looks the program up in PATH and returns the error number itself instead of setting errno.
  const int error = posix_spawnp(&child, arguments[0], &files, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  return error;
}

/// The same without waiting for the program's end. The caller reaps a `watched` child itself; any other is reaped by a
/// thread that touches nothing of the game's.
int Launch(std::vector<std::string> command, pid_t* watched = nullptr) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  // These pointers lead into `command`, which is held by value and so outlives the spawn.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  if (const int error = Spawn(child, arguments.data())) return error;
  if (watched) {
    *watched = child;
  } else {
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  }
  return 0;
}

constexpr std::string_view kMailScheme = "mailto:";

/// "%40" as "@"; a stray "%" stays as it is.
std::string Unescaped(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    // Both digits must lie within the text: "a%40b" becomes "a@b", while "50%" is kept. Decoded
    // text is not read again, so "%2540" gives "%40".
    if (text[i] == '%' && i + 2 < text.size() && isHex(text[i + 1]) && isHex(text[i + 2])) {
      plain += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      plain += text[i];
    }
  }
  return plain;
}

}  // namespace

std::filesystem::path Desktop::DataFolder(std::string_view appName) {
  // An unset, empty or relative XDG_DATA_HOME is passed over in favour of HOME.
  if (const std::filesystem::path data = Environment("XDG_DATA_HOME"); data.is_absolute()) return data / appName;
  const std::filesystem::path home = Environment("HOME");
  if (home.empty()) throw std::runtime_error("no data folder: neither XDG_DATA_HOME nor HOME is set");
  return home / ".local/share" / appName;
}

std::filesystem::path Desktop::ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

std::string Desktop::SystemLanguage() {
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // The first variable that is not empty wins, so LC_ALL overrides the other two.
    if (locale.empty()) locale = Environment(name);
  }
  // Drops the encoding and the variant: "pt_BR.UTF-8" becomes "pt_BR", then "pt-BR" below.
  // "C.UTF-8" becomes "C" and so falls back to "en-US".
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale.empty() || locale == "C" || locale == "POSIX") return "en-US";
  std::ranges::replace(locale, '_', '-');
  return locale;
}

std::string Desktop::HardwareAddress() {
  ifaddrs* links = nullptr;
  if (getifaddrs(&links) != 0) return {};
  std::string address;
  for (const ifaddrs* link = links; link && address.empty(); link = link->ifa_next) {
    // The AF_PACKET entries are the ones that carry a link-layer address; the others hold IP
    // addresses or none.
    if (!link->ifa_addr || link->ifa_addr->sa_family != AF_PACKET || (link->ifa_flags & IFF_LOOPBACK)) continue;
    const auto& hardware = *reinterpret_cast<const sockaddr_ll*>(link->ifa_addr);
    address =
        ByteHelper::ToHex({hardware.sll_addr, std::min<std::size_t>(hardware.sll_halen, sizeof hardware.sll_addr)});
  }
  freeifaddrs(links);
  return address;
}

std::string Desktop::Clipboard() {
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Desktop::SetClipboard(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning(fmt::format("cannot copy: {}", SDL_GetError()));
}

void Desktop::OpenAddress(const std::string& address, Failure onFailure) {
  // Only queues the callback, so even an immediate refusal is told from `TakeAnswers` and not from
  // within this call.
  const Failure later = [this, onFailure] { failures_.push_back(onFailure); };
  if (IsOpenable(address)) return opener(address, later);
  Log::Warning(fmt::format("not a web, mail or store address: \"{}\"", address));
  later();
}

std::string Desktop::Readable(const std::string& address) {
  if (strncasecmp(address.c_str(), kMailScheme.data(), kMailScheme.size()) != 0) return address;
  const std::string_view rest = std::string_view(address).substr(kMailScheme.size());
  return Unescaped(rest.substr(0, rest.find('?')));
}

void Desktop::TakeAnswers() {
  const Clock::Duration now = Clock::Current().Monotonic();
  // Comes before the delivery, so a failure found here is told in this same call.
  std::erase_if(openings_, [this, now](Opening& opening) { return Ended(opening, now); });
  // The list is emptied first. A callback that opens another address then adds to the new list,
  // which waits for the next call, and does not disturb this loop.
  for (const Failure& failure : std::exchange(failures_, {})) failure();
}

bool Desktop::Ended(Opening& opening, Clock::Duration now) {
  int status = 0;
  const pid_t ended = waitpid(opening.child, &status, WNOHANG);
  if (ended == 0) {
    // Past its patience the opener is still polled, so that it gets reaped, but a bad exit status
    // no longer counts. One started at 100 s loses its callback from 110 s on.
    if (now >= opening.givenUpAt) opening.onFailure = {};
    return false;
  }
  // A child killed by a signal, or one that waitpid cannot report on, counts as a failure too and
  // is logged as -1.
  const bool exited = ended > 0 && WIFEXITED(status);
  if ((!exited || WEXITSTATUS(status) != 0) && opening.onFailure) {
    Log::Warning(
        fmt::format("{} could not open the address: exit status {}", kSystemOpener, exited ? WEXITSTATUS(status) : -1));
    opening.onFailure();
  }
  return true;
}

void Desktop::OpenWithSystem(const std::string& address, const Failure& onFailure) {
  pid_t child = 0;
  // The child is watched because its exit status tells whether the address was opened; `Ended`
  // reaps it.
  if (const int error = Launch({kSystemOpener, address}, &child)) {
    Log::Warning(fmt::format("cannot open {}: {}: {}", address, kSystemOpener, std::strerror(error)));
    return onFailure();
  }
  openings_.push_back({child, Clock::Current().Monotonic() + kOpenerPatience, onFailure});
}

void Desktop::NotifyWithSystem(const std::string& title, const std::string& text) {
  // The "--" ends the options, so a title that starts with a dash is shown as text. The exit
  // status is not looked at.
  if (const int error = Launch({kSystemNotifier, "--", title, text})) {
    Log::Info(fmt::format("cannot show \"{}\": {}: {}", text, kSystemNotifier, std::strerror(error)));
  }
}

Reachability Desktop::Network() {
  if (simulatedNetwork) return *simulatedNetwork;
  const Clock::Duration now = Clock::Current().Monotonic();
  // The limit starts at the least duration, so the first call probes. A simulated answer returns
  // above and leaves the kept one as it was.
  if (now >= networkValidUntil_) {
    network_ = ProbeNetwork();
    networkValidUntil_ = now + kNetworkAnswerLife;
  }
  return network_;
}

}  // namespace tindlewick
