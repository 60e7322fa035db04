#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace tindlewick {

/// Names a started routine, so that it can be stopped. It stays safe to use after the routine has ended.
enum class RoutineId : std::uint64_t { None };

/// What a routine can `co_await`; made by the functions below. Every wait lasts at least until the next turn.
struct Wait {
  enum class Until { GameTime, RealTime, EndOfFrame };
  Until until = Until::GameTime;
  double seconds = 0;
};

inline Wait Seconds(double seconds) { return {Wait::Until::GameTime, seconds}; }
inline Wait RealSeconds(double seconds) { return {Wait::Until::RealTime, seconds}; }
inline Wait NextFrame() { return Seconds(0); }
/// After this frame has been drawn.
inline Wait EndOfFrame() { return {Wait::Until::EndOfFrame}; }

/// Work that lasts several frames, written as a coroutine and started with Component::StartRoutine. It may await a
/// Wait or another Routine. Take parameters by value, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
 public:
  /// Where a started routine, with the routines that it awaits, stands.
  struct Progress {
    std::coroutine_handle<> innermost;
    Wait wait;
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    auto final_suspend() noexcept {
      struct BackToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) const noexcept {
          return done.promise().caller;
        }
      };
      return BackToCaller{};
    }

    std::suspend_always await_transform(Wait wait) {
      *progress = {Coroutine::from_promise(*this), wait};
      return {};
    }

    auto await_transform(const Routine& inner) {
      struct IntoCallee : std::suspend_always {
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const { return callee->coroutine_; }
        void await_resume() const { callee->RethrowFailure(); }
        const Routine* callee;
      };
      inner.coroutine_.promise().progress = progress;
      inner.coroutine_.promise().caller = Coroutine::from_promise(*this);
      return IntoCallee{{}, &inner};
    }

    Progress* progress = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (coroutine_) coroutine_.destroy();
  }

 private:
  friend class RoutineRunner;
  using Coroutine = std::coroutine_handle<promise_type>;

  explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

  void RethrowFailure() const {
    if (coroutine_.promise().failure) std::rethrow_exception(coroutine_.promise().failure);
  }

  Coroutine coroutine_;
};

}  // namespace tindlewick
