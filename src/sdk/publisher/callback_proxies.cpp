/*
 * Builds the Java interface proxies that carry the SDK's answers back to C++ callbacks. Each proxy
 * is a handler that picks out the method names it knows and answers others with an empty value.
 * Single-shot answers pass through a Once shared by the handler's copies, and repeats are logged
 * and dropped. Fetch, load, click, close and reward answers are then posted to the main thread,
 * while banner and native view listeners call their callbacks directly on the delivering thread.
 */
#include "sdk/publisher/callback_proxies.h"

#include <atomic>
#include <string>

#include "engine/system/log.h"
#include "sdk/publisher/java_names.h"
#include "sdk/publisher/log_util.h"
#include "sdk/publisher/main_thread_dispatcher.h"

namespace Halcy::Proxies {

namespace {

namespace Bridge = Engine::Java::Bridge;
using Engine::Java::Arguments;
using Engine::Java::ObjectRef;

// Lets the first answer of one kind through; the SDK may repeat itself, and a repeated close would pay twice.
class Once {
 public:
  // exchange sets the flag and returns its previous value in one atomic step, so when two threads
  // answer at the same moment exactly one gets true.
  bool First() { return !done_.exchange(true); }

 private:
  std::atomic<bool> done_{false};
};

void Dropped(const char* proxy, std::string_view method) {
  Engine::Log::Warning(std::string("Halcy: ") + proxy + " was answered " + std::string(method) +
                       " once more; that answer is dropped");
}

// The texts a fetch proxy logs (tag "Ads") for each answer before anything else, held callback or not; none when
// null.
struct FetchLogs {
  // Plain pointers that the proxy keeps for its whole life, so they must point to text that lasts
  // as long, such as string literals.
  const char* success = nullptr;
  const char* failure = nullptr;
};

ObjectRef FetchProxy(const char* interfaceName, const char* label, Ads::Fetch callback, std::string success,
                     FetchLogs logs = {}) {
  // Held through a shared_ptr because the handler must be copyable and an atomic is not; copies of
  // the handler also have to share one flag. Success and failure use the same flag, so "onFailed"
  // after a success is dropped.
  auto once = std::make_shared<Once>();
  return Bridge::NewProxy(interfaceName, [=](std::string_view method, Arguments) -> Core::Any {
    // `success` differs by interface: "onFinished" for loads and "onSuccess" for the rest. A wrong
    // name would make the handler ignore the answer without a log line.
    const bool succeeded = method == success;
    if (!succeeded && method != "onFailed") return {};
    if (const char* text = succeeded ? logs.success : logs.failure) LogUtil::LogInfo("Ads", text);
    if (!once->First()) {
      Dropped(label, method);
    } else if (callback) {
      // The action holds its own reference to the callback, which keeps it alive until the main
      // thread runs it, even if the proxy is released first.
      MainThreadDispatcher::Post(Core::Action([callback, succeeded] {
        if (succeeded) {
          callback->onSuccess();
        } else {
          callback->onFailed();
        }
      }));
    }
    return {};
  });
}

// Accepts a float, a double or an int32_t, since a Java number may arrive as any of them. A double
// is narrowed, and a value of another type counts as 0.
float AmountOf(const Core::Any& value) {
  if (const auto* number = value.TryGet<float>()) return *number;
  if (const auto* number = value.TryGet<double>()) return static_cast<float>(*number);
  if (const auto* number = value.TryGet<int32_t>()) return static_cast<float>(*number);
  return 0;
}

ObjectRef ViewListener(const char* interfaceName, const char* label, Ads::Shown shown, Ads::Click click,
                       Ads::Close close, Ads::ShowFailed showFailed) {
  auto shownOnce = std::make_shared<Once>();
  // One flag covers both endings, "onClose" and "onShowFailed". After a close, a later show
  // failure is dropped, and the reverse holds too; "onShown" has its own flag and does not affect
  // them.
  auto endOnce = std::make_shared<Once>();
  return Bridge::NewProxy(interfaceName, [=](std::string_view method, Arguments arguments) -> Core::Any {
    if (method == "onClick") {
      // Clicks return before the Once checks, so repeated clicks each reach the callback.
      if (click) click->onClick();
      return {};
    }
    const bool isShown = method == "onShown";
    if (!isShown && method != "onClose" && method != "onShowFailed") return {};
    if (!(isShown ? shownOnce : endOnce)->First()) {
      Dropped(label, method);
    } else if (isShown) {
      if (shown) shown->onShown();
    } else if (method == "onClose") {
      if (close) close->onClose();
    } else if (showFailed) {
      // A missing argument, or one that is not an int32_t, is reported as error 0. The -2 that
      // ShowOrFail sends is read here.
      const int32_t* error = arguments.empty() ? nullptr : arguments[0].TryGet<int32_t>();
      showFailed->onShowFailed(error ? *error : 0);
    }
    return {};
  });
}

}  // namespace

ObjectRef OnRewardAdFetchCallback(Ads::Fetch callback) {
  return FetchProxy(JavaNames::IncentiveFetch, "OnRewardAdFetchCallback", std::move(callback), "onSuccess",
                    {"OnRewardAdFetchCallback onSuccess", "OnRewardAdFetchCallback onFailed"});
}

ObjectRef OnInterstitialAdFetchCallback(Ads::Fetch callback) {
  return FetchProxy(JavaNames::PopupFetch, "OnInterstitialAdFetchCallback", std::move(callback), "onSuccess");
}

ObjectRef OnNativeAdFetchCallback(Ads::Fetch callback) {
  return FetchProxy(JavaNames::EmbeddedFetch, "OnNativeAdFetchCallback", std::move(callback), "onSuccess");
}

ObjectRef OnBannerAdFetchCallback(Ads::Fetch callback) {
  return FetchProxy(JavaNames::StripFetch, "OnBannerAdFetchCallback", std::move(callback), "onSuccess");
}

ObjectRef LoadMaterialCallBack(Ads::Fetch callback) {
  return FetchProxy(JavaNames::LoadMaterial, "LoadMaterialCallBack", std::move(callback), "onFinished");
}

ObjectRef OnAdClickCallback(Ads::Click callback) {
  return Bridge::NewProxy(JavaNames::MaterialClick, [callback](std::string_view method, Arguments) -> Core::Any {
    if (method == "onMaterialClick" && callback) {
      MainThreadDispatcher::Post(Core::Action([callback] { callback->onClick(); }));
    }
    return {};
  });
}

ObjectRef OnAdCloseCallback(Ads::Close callback) {
  auto once = std::make_shared<Once>();
  return Bridge::NewProxy(JavaNames::MaterialClose, [callback, once](std::string_view method, Arguments) -> Core::Any {
    if (method != "onMaterialClose") return {};
    if (!once->First()) {
      Dropped("OnAdCloseCallback", method);
    } else if (callback) {
      MainThreadDispatcher::Post(Core::Action([callback] { callback->onClose(); }));
    }
    return {};
  });
}

ObjectRef OnAdRewardCallback(Ads::Reward callback) {
  auto once = std::make_shared<Once>();
  return Bridge::NewProxy(
      JavaNames::IncentiveListener, [callback, once](std::string_view method, Arguments arguments) -> Core::Any {
        if (method != "onRewarded") return {};  // onDismissed does nothing
        // The flag is taken before the callback is checked, so a repeated reward is logged as
        // dropped even when nobody listens.
        if (!once->First()) {
          Dropped("OnAdRewardCallback", method);
          return {};
        }
        if (!callback) return {};
        const float amount = arguments.empty() ? 0 : AmountOf(arguments[0]);
        const std::string* text = arguments.size() < 2 ? nullptr : arguments[1].TryGet<std::string>();
        // The text is copied out of the arguments because the posted action runs after this
        // handler has returned. Missing arguments become an amount of 0 and an empty currency; the
        // reward is still delivered.
        std::string currency = text ? *text : std::string();
        MainThreadDispatcher::Post(
            Core::Action([callback, amount, currency] { callback->onReward(amount, currency); }));
        return {};
      });
}

ObjectRef QZBannerAdListener(Ads::Shown shown, Ads::Click click, Ads::Close close, Ads::ShowFailed showFailed) {
  return ViewListener(JavaNames::BannerListener, "QZBannerAdListener", std::move(shown), std::move(click),
                      std::move(close), std::move(showFailed));
}

ObjectRef QZNativeAdListener(Ads::Shown shown, Ads::Click click, Ads::Close close, Ads::ShowFailed showFailed) {
  return ViewListener(JavaNames::NativeListener, "QZNativeAdListener", std::move(shown), std::move(click),
                      std::move(close), std::move(showFailed));
}

}  // namespace Halcy::Proxies
