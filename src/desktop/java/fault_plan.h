#pragma once

// Faults that a test asks the stand-in Java side to make: no network, a token that comes late or never, loads and
// shows that fail, answer late, answer more than once or never answer, purchases that fail or never answer, and Java
// methods that throw.
//
// A rule applies to the calls it matches, `times` times (every time when negative), and then lapses; rules are
// tried in the order they were added, and the first that matches a call decides it. Any thread.

#include <cstdint>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Desktop::Java {

/// How one load or show goes.
struct CallOutcome {
  bool fail = false;
  /// No answer at all.
  bool withhold = false;
  /// Seconds added before the answer.
  double delay = 0;
  /// How many times the answer is given.
  int answers = 1;
};

/// How one call of the store goes: failed with a code and reason, or never answered.
struct StoreOutcome {
  bool fail = false;
  bool withhold = false;
  int code = 0;
  std::string reason;
};

class FaultPlan {
 public:
  static constexpr int32_t AnyUnit = std::numeric_limits<int32_t>::min();
  static constexpr int Always = -1;

  /// Without network the stand-in's loads fail and a token not issued yet is not issued. The engine's own network
  /// setting (Environment::SetOnline) counts as well.
  void SetOffline(bool offline);
  bool Offline() const;
  /// The token is issued only `seconds` after this call (of the Java threads' clock); until then getToken answers
  /// null.
  void DelayToken(double seconds, double now);
  /// While withheld, getToken answers empty text.
  void WithholdToken(bool withhold);

  /// The Java method of that name (any class) throws a JavaError with `message`.
  void ThrowFrom(std::string method, std::string message = "java.lang.RuntimeException: injected", int times = Always);
  void FailLoads(int32_t unit = AnyUnit, int times = Always);
  void DelayLoads(double seconds, int32_t unit = AnyUnit, int times = Always);
  /// Each matching load is answered `answers` times.
  void RepeatLoads(int answers, int32_t unit = AnyUnit, int times = Always);
  void WithholdLoads(int32_t unit = AnyUnit, int times = Always);
  void FailShows(int32_t unit = AnyUnit, int times = Always);
  void DelayShows(double seconds, int32_t unit = AnyUnit, int times = Always);
  /// Each matching show gives each of its answers (shown, reward, close) `answers` times.
  void RepeatShows(int answers, int32_t unit = AnyUnit, int times = Always);
  void WithholdShows(int32_t unit = AnyUnit, int times = Always);
  /// The store's calls of that method ("pay", "payOnce", "subscribe", "restorePurchase", "checkSubscribed",
  /// "init"; empty for any) answer a failure with `code` and `reason` / never answer.
  void FailPurchases(std::string method = {}, int code = 1, std::string reason = "declined", int times = Always);
  void WithholdPurchases(std::string method = {}, int times = Always);
  /// Forgets every rule and the token and network faults.
  void Clear();

  // What the stand-in asks.
  /// The message to throw for a call of `method`, if a rule says so.
  std::optional<std::string> ThrowFor(const std::string& method);
  CallOutcome ForLoad(int32_t unit);
  CallOutcome ForShow(int32_t unit);
  StoreOutcome ForStore(const std::string& method);
  /// Whether the token may be issued at `now`, and whether it is withheld.
  bool TokenDue(double now) const;
  bool TokenWithheld() const;

 private:
  enum class Target : uint8_t { Method, Load, Show, Store };
  enum class Effect : uint8_t { Throw, Fail, Delay, Repeat, Withhold };
  struct Rule {
    Target target;
    Effect effect;
    std::string method;   // Method, Store: the Java method's name (Store: empty for any)
    int32_t unit;         // Load, Show
    double seconds;       // Delay
    int answers;          // Repeat; Store: the failure's code
    std::string message;  // Throw; Store: the failure's reason
    int times;
  };
  void Add(Rule rule);
  CallOutcome For(Target target, int32_t unit);

  mutable std::mutex mutex_;
  std::vector<Rule> rules_;
  bool offline_ = false;
  bool withheld_ = false;
  double tokenDue_ = 0;
};

}  // namespace Desktop::Java
