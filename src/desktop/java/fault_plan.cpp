#include "desktop/java/fault_plan.h"

#include <algorithm>

#include "engine/system/environment.h"

namespace Desktop::Java {

void FaultPlan::SetOffline(bool offline) {
  std::lock_guard hold(mutex_);
  offline_ = offline;
}

bool FaultPlan::Offline() const {
  std::lock_guard hold(mutex_);
  return offline_ || !Engine::Environment::IsOnline();
}

void FaultPlan::DelayToken(double seconds, double now) {
  std::lock_guard hold(mutex_);
  tokenDue_ = now + seconds;
}

void FaultPlan::WithholdToken(bool withhold) {
  std::lock_guard hold(mutex_);
  withheld_ = withhold;
}

void FaultPlan::Add(Rule rule) {
  std::lock_guard hold(mutex_);
  if (rule.times != 0) rules_.push_back(std::move(rule));
}

void FaultPlan::ThrowFrom(std::string method, std::string message, int times) {
  Add({Target::Method, Effect::Throw, std::move(method), AnyUnit, 0, 1, std::move(message), times});
}
void FaultPlan::FailLoads(int32_t unit, int times) { Add({Target::Load, Effect::Fail, {}, unit, 0, 1, {}, times}); }
void FaultPlan::DelayLoads(double seconds, int32_t unit, int times) {
  Add({Target::Load, Effect::Delay, {}, unit, seconds, 1, {}, times});
}
void FaultPlan::RepeatLoads(int answers, int32_t unit, int times) {
  Add({Target::Load, Effect::Repeat, {}, unit, 0, answers, {}, times});
}
void FaultPlan::WithholdLoads(int32_t unit, int times) {
  Add({Target::Load, Effect::Withhold, {}, unit, 0, 1, {}, times});
}
void FaultPlan::FailShows(int32_t unit, int times) { Add({Target::Show, Effect::Fail, {}, unit, 0, 1, {}, times}); }
void FaultPlan::DelayShows(double seconds, int32_t unit, int times) {
  Add({Target::Show, Effect::Delay, {}, unit, seconds, 1, {}, times});
}
void FaultPlan::RepeatShows(int answers, int32_t unit, int times) {
  Add({Target::Show, Effect::Repeat, {}, unit, 0, answers, {}, times});
}
void FaultPlan::WithholdShows(int32_t unit, int times) {
  Add({Target::Show, Effect::Withhold, {}, unit, 0, 1, {}, times});
}

void FaultPlan::FailPurchases(std::string method, int code, std::string reason, int times) {
  Add({Target::Store, Effect::Fail, std::move(method), AnyUnit, 0, code, std::move(reason), times});
}
void FaultPlan::WithholdPurchases(std::string method, int times) {
  Add({Target::Store, Effect::Withhold, std::move(method), AnyUnit, 0, 0, {}, times});
}

StoreOutcome FaultPlan::ForStore(const std::string& method) {
  std::lock_guard hold(mutex_);
  StoreOutcome outcome;
  for (auto rule = rules_.begin(); rule != rules_.end(); ++rule) {
    if (rule->target != Target::Store || (!rule->method.empty() && rule->method != method)) continue;
    if (rule->effect == Effect::Withhold) {
      outcome.withhold = true;
    } else {
      outcome.fail = true;
      outcome.code = rule->answers;
      outcome.reason = rule->message;
    }
    if (rule->times > 0 && --rule->times == 0) rules_.erase(rule);
    break;
  }
  return outcome;
}

void FaultPlan::Clear() {
  std::lock_guard hold(mutex_);
  rules_.clear();
  offline_ = false;
  withheld_ = false;
  tokenDue_ = 0;
}

std::optional<std::string> FaultPlan::ThrowFor(const std::string& method) {
  std::lock_guard hold(mutex_);
  for (auto rule = rules_.begin(); rule != rules_.end(); ++rule) {
    if (rule->target != Target::Method || rule->method != method) continue;
    std::string message = rule->message;
    if (rule->times > 0 && --rule->times == 0) rules_.erase(rule);
    return message;
  }
  return std::nullopt;
}

CallOutcome FaultPlan::For(Target target, int32_t unit) {
  std::lock_guard hold(mutex_);
  CallOutcome outcome;
  for (auto rule = rules_.begin(); rule != rules_.end(); ++rule) {
    if (rule->target != target || (rule->unit != AnyUnit && rule->unit != unit)) continue;
    switch (rule->effect) {
      case Effect::Fail: outcome.fail = true; break;
      case Effect::Withhold: outcome.withhold = true; break;
      case Effect::Delay: outcome.delay = rule->seconds; break;
      case Effect::Repeat: outcome.answers = std::max(1, rule->answers); break;
      case Effect::Throw: break;
    }
    if (rule->times > 0 && --rule->times == 0) rules_.erase(rule);
    break;
  }
  return outcome;
}

CallOutcome FaultPlan::ForLoad(int32_t unit) { return For(Target::Load, unit); }
CallOutcome FaultPlan::ForShow(int32_t unit) { return For(Target::Show, unit); }

bool FaultPlan::TokenDue(double now) const {
  std::lock_guard hold(mutex_);
  return now >= tokenDue_;
}

bool FaultPlan::TokenWithheld() const {
  std::lock_guard hold(mutex_);
  return withheld_;
}

}  // namespace Desktop::Java
