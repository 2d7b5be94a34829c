#pragma once
// The one shape of "this may fail, and here is why": a step returns an Outcome, which holds its
// result when it succeeded and the reason when it failed. Toolkit-free, so that the batch checker
// and the dialog's platform layer say it alike; each says the reason in its own terms (an errno,
// a text for the user).

#include <type_traits>  // std::is_constructible_v
#include <utility>      // std::move, std::in_place_index
#include <variant>      // std::variant, std::get_if

namespace base {

// The reason a step failed, on its way to the step's Outcome: `return Failure(errno);`.
template <typename Why>
struct Failure {
  explicit Failure(Why reason) : why(std::move(reason)) {}
  Why why;
};
template <typename Why>
Failure(Why) -> Failure<Why>;

// What a step that succeeds has to give when it gives nothing else.
struct Done {};

// The result of a step that may fail: `Value` when it succeeded, `Why` when it failed. A default
// Outcome is a success. Ignoring one is a compile error, so no failure goes unseen.
template <typename Why, typename Value = Done>
class [[nodiscard]] Outcome {
 public:
  Outcome() = default;
  // Implicit, as `return value;` and `return Failure(why);` read best.
  Outcome(Value value) : m_state(std::in_place_index<0>, std::move(value)) {}
  template <typename Cause>
  requires std::is_constructible_v<Why, Cause> Outcome(Failure<Cause> failure)
      : m_state(std::in_place_index<1>, std::move(failure.why)) {}

  [[nodiscard]] bool Failed() const { return m_state.index() == 1; }
  // Why the step failed; only for a failed one.
  [[nodiscard]] const Why& Reason() const noexcept { return *std::get_if<1>(&m_state); }
  // What the step gave; only for one that succeeded.
  [[nodiscard]] const Value& Result() const noexcept { return *std::get_if<0>(&m_state); }

 private:
  std::variant<Value, Why> m_state;
};

}  // namespace base
