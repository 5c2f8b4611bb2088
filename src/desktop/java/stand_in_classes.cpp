// The Java classes of the stand-in, under the names the phone gives them.

#include <algorithm>
#include <memory>

#include "core/errors.h"
#include "core/text/number_text.h"
#include "desktop/java/stand_in.h"
#include "desktop/java/stand_in_body.h"
#include "engine/scene/scene_object.h"
#include "engine/system/environment.h"
#include "engine/system/worker_tasks.h"
#include "ui/common/pello_sdk.h"

namespace Desktop::Java {

namespace {

namespace Bridge = Engine::Java::Bridge;
using Engine::Java::Arguments;
using Engine::Java::Class;
using Engine::Java::Object;

template <class T>
const Core::Type* K() {
  return &Core::Type::Of<T>();
}
const Core::Type* Int() { return K<int32_t>(); }
const Core::Type* Text() { return K<std::string>(); }
const Core::Type* Obj() { return K<ObjectRef>(); }

// Java's null arrives as an empty value.
std::string TextOf(const Core::Any& value) {
  const std::string* text = value.TryGet<std::string>();
  return text ? *text : std::string();
}
ObjectRef ObjectOf(const Core::Any& value) {
  const ObjectRef* object = value.TryGet<ObjectRef>();
  return object ? *object : nullptr;
}

// A call on a callback object of the game, when it gave one.
void Call(const ObjectRef& target, const char* method, std::vector<Core::Any> arguments = {}) {
  if (target) target->Call(method, arguments);
}

ClassRef NewClass(std::string name, ClassRef super = nullptr) {
  auto type = std::make_shared<Class>(std::move(name), std::move(super));
  Bridge::Register(type);
  return type;
}

}  // namespace

void StandIn::RegisterActivity() {
  auto activityBase = NewClass("android.app.Activity");
  activityBase->Method("runOnUiThread", {Obj()}, Body("runOnUiThread", [](StandIn& standIn, Object*, Arguments args) {
                         const ObjectRef runnable = ObjectOf(args[0]);
                         if (!runnable) throw Core::JavaError("java.lang.NullPointerException: the runnable is null");
                         standIn.threads_.Post(Lane::Ui, [runnable] { runnable->Call("run"); });
                         return Core::Any();
                       }));
  auto activity = NewClass("com.game.vortel.tolvane.GameActivity", activityBase);
  // The game's splash advertisement: the unit as text and a CutScreenAdListener.
  activity->Method("showCutScreenAd", {Text(), Obj()},
                   Body("showCutScreenAd", [](StandIn& standIn, Object*, Arguments args) {
                     int32_t unit = 0;
                     const std::optional<int32_t> parsed = Core::TryParseInt<int32_t>(TextOf(args[0]));
                     if (parsed) unit = *parsed;
                     const ObjectRef listener = ObjectOf(args[1]);
                     auto answers = std::make_shared<Answers>();
                     answers->shown = [listener] { Call(listener, "onShowSuccess"); };
                     answers->failed = [listener](int) { Call(listener, "onShowFail"); };
                     answers->close = [listener] { Call(listener, "onClose"); };
                     std::weak_ptr<StandIn> weak = standIn.weak_from_this();
                     standIn.threads_.Post(Lane::Ui, [weak, unit, answers] {
                       if (const std::shared_ptr<StandIn> self = weak.lock()) self->ShowFullscreen(unit, answers);
                     });
                     return Core::Any();
                   }));
  activity_ = activity->New();
  NewClass("com.vessa.player.VessaPlayer")->StaticField("currentActivity", Core::Any(activity_));
}

void StandIn::RegisterCore() {
  auto recorder = NewClass("com.vardex.business.func.usage.UsageRecorder");
  recorder->Method("record", {Text(), Obj()}, Body("record", [](StandIn& standIn, Object*, Arguments args) {
                     standIn.Record(TextOf(args[0]), ObjectOf(args[1]));
                     return Core::Any();
                   }));
  usageRecorder_ = recorder->New();

  auto remote = NewClass("com.vardex.business.func.plimora.PlimoraManager");
  remote->Method(
      "triggerDiversion", {Text()}, Body("triggerDiversion", [](StandIn& standIn, Object*, Arguments args) {
        const std::string name = TextOf(args[0]);
        std::lock_guard hold(standIn.mutex_);
        if (std::find(standIn.diversions_.begin(), standIn.diversions_.end(), name) == standIn.diversions_.end()) {
          standIn.diversions_.push_back(name);
        }
        return Core::Any();
      }));
  remote->Method("getParamStringValue", {Text(), Text()},
                 Body("getParamStringValue", [](StandIn& standIn, Object*, Arguments args) {
                   const std::shared_ptr<const PublisherSettings> settings = standIn.Settings();
                   const auto found = settings->Parameters.find(TextOf(args[0]));
                   return found == settings->Parameters.end() ? args[1] : Core::Any(found->second);
                 }));
  remoteTests_ = remote->New();

  NewClass("com.vardex.business.func.tarrow.fenlow.TokenProvider");

  auto modules = NewClass("com.vardex.business.HadroCore$Modules");
  modules->StaticMethod("usage", {}, Body("usage", [](StandIn& standIn, Object*, Arguments) {
                          return Core::Any(standIn.usageRecorder_);
                        }));
  modules->StaticMethod("brigolt", {}, Body("brigolt", [](StandIn& standIn, Object*, Arguments) {
                          return Core::Any(standIn.materials_);
                        }));
  moduleRegistry_ = modules->New();

  auto core = NewClass("com.vardex.business.HadroCore");
  core->StaticMethod("modules", {}, Body("modules", [](StandIn& standIn, Object*, Arguments) {
                       standIn.Settings();
                       return Core::Any(standIn.moduleRegistry_);
                     }));
  core->StaticMethod("getToken", {},
                     Body("getToken", [](StandIn& standIn, Object*, Arguments) { return standIn.Token(); }));

  auto hadro = NewClass("com.vardex.business.hadro");
  hadro->StaticMethod("plimora", {}, Body("plimora", [](StandIn& standIn, Object*, Arguments) {
                        return Core::Any(standIn.remoteTests_);
                      }));
  hadro->StaticMethod("getChannelCode", {}, Body("getChannelCode", [](StandIn& standIn, Object*, Arguments) {
                        return Core::Any(standIn.Settings()->ChannelCode);
                      }));
  hadro->StaticMethod("setPrivacyPolicyState", {K<bool>()},
                      Body("setPrivacyPolicyState", [](StandIn&, Object*, Arguments) { return Core::Any(); }));
  NewClass("com.vardex.business.hadro$Ext")
      ->StaticMethod("initAfterPrivacyPolicyAccepted", {},
                     Body("initAfterPrivacyPolicyAccepted", [](StandIn&, Object*, Arguments) { return Core::Any(); }));
}

void StandIn::RegisterMaterials() {
  material_ = NewClass("com.vardex.business.func.brigolt.Material")->New();

  auto mediation = NewClass("com.tessix.android.mediation.MediationManager");
  for (const char* name : {"createIncentiveSource", "createPopupSource", "createSplashSource", "createStripSource"}) {
    mediation->Method(name, {Int()}, Body(name, [](StandIn&, Object*, Arguments) { return Core::Any(); }));
  }
  mediation->Method("createEmbeddedSource", {Int(), Int()},
                    Body("createEmbeddedSource", [](StandIn&, Object*, Arguments) { return Core::Any(); }));
  mediation->Method("setCacheTuList", {Obj(), Obj()},
                    Body("setCacheTuList", [](StandIn&, Object*, Arguments) { return Core::Any(); }));
  mediation->Method("peekMaterialEcpm", {Int()},
                    Body("peekMaterialEcpm", [](StandIn& standIn, Object*, Arguments args) {
                      const int32_t unit = args[0].Get<int32_t>();
                      return Core::Any(standIn.HasLoaded(unit) ? standIn.EcpmOf(unit) : 0.0);
                    }));
  mediation_ = mediation->New();
  NewClass("com.android.utils.brigolt.sdk.Brigolt")->StaticField("mediationManager", Core::Any(mediation_));

  auto materials = NewClass("com.vardex.business.func.brigolt.BrigoltManager");
  for (const char* name : {"fetchIncentiveMaterialByNet", "fetchPopupMaterialByNet", "fetchEmbeddedMaterialByNet",
                           "fetchStripMaterialByNet"}) {
    materials->Method(name, {Int(), Obj()}, Body(name, [](StandIn& standIn, Object*, Arguments args) {
                        standIn.Load(args[0].Get<int32_t>(), ObjectOf(args[1]), LoadStyle::Fetch);
                        return Core::Any();
                      }));
  }
  materials->Method("requestMaterialBySourceName", {Int()},
                    Body("requestMaterialBySourceName", [](StandIn& standIn, Object*, Arguments args) {
                      standIn.Load(args[0].Get<int32_t>(), nullptr, LoadStyle::Material);
                      return Core::Any();
                    }));
  materials->Method("requestMaterialBySourceName", {Int(), Obj()},
                    Body("requestMaterialBySourceName", [](StandIn& standIn, Object*, Arguments args) {
                      standIn.Load(args[0].Get<int32_t>(), ObjectOf(args[1]), LoadStyle::Material);
                      return Core::Any();
                    }));

  // A rewarded or popup show: its reward, click, close and fetch callbacks (the fetch callback's onSuccess tells that
  // the ad is on screen).
  const auto fullscreen = [](StandIn& standIn, int32_t unit, ObjectRef reward, ObjectRef click, ObjectRef close,
                             ObjectRef fetch) {
    auto answers = std::make_shared<Answers>();
    const ObjectRef material = standIn.material_;
    answers->shown = [fetch, material] { Call(fetch, "onSuccess", {Core::Any(material)}); };
    answers->failed = [fetch](int) { Call(fetch, "onFailed"); };
    answers->click = [click] { Call(click, "onMaterialClick"); };
    answers->close = [close] { Call(close, "onMaterialClose"); };
    answers->reward = [reward](float amount, std::string currency) {
      Call(reward, "onRewarded", {Core::Any(amount), Core::Any(std::move(currency))});
    };
    standIn.ShowFullscreen(unit, answers);
  };
  materials->Method("showIncentive", {Int(), Obj(), Obj(), Obj(), Obj(), K<bool>()},
                    Body("showIncentive", [fullscreen](StandIn& standIn, Object*, Arguments args) {
                      fullscreen(standIn, args[0].Get<int32_t>(), ObjectOf(args[1]), ObjectOf(args[2]),
                                 ObjectOf(args[3]), ObjectOf(args[4]));
                      return Core::Any();
                    }));
  materials->Method("showIncentive", {Obj(), Int(), Obj(), Obj(), Obj(), Obj(), K<bool>(), Obj(), Obj()},
                    Body("showIncentive", [fullscreen](StandIn& standIn, Object*, Arguments args) {
                      fullscreen(standIn, args[1].Get<int32_t>(), ObjectOf(args[2]), ObjectOf(args[3]),
                                 ObjectOf(args[4]), ObjectOf(args[5]));
                      return Core::Any();
                    }));
  materials->Method("showMaterialByPopup", {Int(), Obj(), Obj(), Obj(), Obj(), K<bool>(), Obj(), Obj()},
                    Body("showMaterialByPopup", [fullscreen](StandIn& standIn, Object*, Arguments args) {
                      fullscreen(standIn, args[0].Get<int32_t>(), ObjectOf(args[4]), ObjectOf(args[1]),
                                 ObjectOf(args[2]), ObjectOf(args[3]));
                      return Core::Any();
                    }));
  materials->Method("hasCache", {Int()}, Body("hasCache", [](StandIn& standIn, Object*, Arguments args) {
                      return Core::Any(standIn.HasLoaded(args[0].Get<int32_t>()));
                    }));
  materials->Method("allowRequestMaterial", {Int()},
                    Body("allowRequestMaterial", [](StandIn& standIn, Object*, Arguments args) {
                      return Core::Any(standIn.Settings()->Find(args[0].Get<int32_t>()) != nullptr);
                    }));
  materials->Method("getHighestEcpmMaterialSpace", {Obj()},
                    Body("getHighestEcpmMaterialSpace", [](StandIn& standIn, Object*, Arguments args) {
                      return Core::Any(standIn.BestOf(ObjectOf(args[0])));
                    }));
  materials->Method("setTemplateSize", {Int(), K<float>(), K<float>()},
                    Body("setTemplateSize", [](StandIn&, Object*, Arguments) { return Core::Any(); }));
  materials->Method("getMediationManager", {}, Body("getMediationManager", [](StandIn& standIn, Object*, Arguments) {
                      return Core::Any(standIn.mediation_);
                    }));
  materials_ = materials->New();
}

void StandIn::RegisterAdHelper() {
  auto helper = NewClass("com.vardex.business.func.brigolt.VessaAdHelper");
  const auto view = [](int32_t unit, AdView::Place place) {
    AdView made;
    made.unit = unit;
    made.place = place;
    return made;
  };
  helper->StaticMethod("showBannerAd", {Int(), Obj(), Int(), Int(), Obj()},
                       Body("showBannerAd", [view](StandIn& standIn, Object*, Arguments args) {
                         AdView banner = view(args[0].Get<int32_t>(), AdView::Place::Banner);
                         banner.bannerType = args[2].Get<int32_t>();
                         standIn.ShowView(std::move(banner), ObjectOf(args[4]));
                         return Core::Any();
                       }));
  helper->StaticMethod("removeBannerAd", {Obj()}, Body("removeBannerAd", [](StandIn& standIn, Object*, Arguments) {
                         standIn.RemoveViews(AdView::Place::Banner);
                         return Core::Any();
                       }));
  helper->StaticMethod("removeNativeAd", {Obj()}, Body("removeNativeAd", [](StandIn& standIn, Object*, Arguments) {
                         standIn.RemoveViews(AdView::Place::Native);
                         return Core::Any();
                       }));
  const auto native = [view](StandIn& standIn, const Core::Any& uniqueId, const Core::Any& unit, int left, int top,
                             int width, int height, const Core::Any& listener) {
    AdView placed = view(unit.Get<int32_t>(), AdView::Place::Native);
    placed.uniqueId = TextOf(uniqueId);
    placed.left = left;
    placed.top = top;
    placed.width = width;
    placed.height = height;
    standIn.ShowView(std::move(placed), ObjectOf(listener));
  };
  helper->StaticMethod("showNativeAd", {Text(), Int(), Obj(), Text(), Int(), Int(), Int(), Int(), Obj(), Obj()},
                       Body("showNativeAd", [native](StandIn& standIn, Object*, Arguments args) {
                         native(standIn, args[0], args[1], args[4].Get<int32_t>(), args[5].Get<int32_t>(),
                                args[6].Get<int32_t>(), args[7].Get<int32_t>(), args[8]);
                         return Core::Any();
                       }));
  helper->StaticMethod("showNativeAd",
                       {Text(), Int(), Obj(), Int(), Int(), Int(), Int(), Text(), Obj(), Text(), Int(), Int(), Obj()},
                       Body("showNativeAd", [native](StandIn& standIn, Object*, Arguments args) {
                         native(standIn, args[0], args[1], args[3].Get<int32_t>(), args[4].Get<int32_t>(),
                                args[5].Get<int32_t>(), args[6].Get<int32_t>(), args[8]);
                         return Core::Any();
                       }));
  helper->StaticMethod("showNativeAdByPopup", {Int(), Obj(), Text(), Obj(), Obj()},
                       Body("showNativeAdByPopup", [](StandIn& standIn, Object*, Arguments args) {
                         const ObjectRef listener = ObjectOf(args[3]);
                         auto answers = std::make_shared<Answers>();
                         answers->shown = [listener] { Call(listener, "onShown"); };
                         answers->failed = [listener](int error) {
                           Call(listener, "onShowFailed", {Core::Any(int32_t(error))});
                         };
                         answers->click = [listener] { Call(listener, "onClick"); };
                         answers->close = [listener] { Call(listener, "onClose"); };
                         standIn.ShowFullscreen(args[0].Get<int32_t>(), answers);
                         return Core::Any();
                       }));
  helper->StaticMethod("onNativeAdViewShown", {Text()},
                       Body("onNativeAdViewShown", [](StandIn&, Object*, Arguments) { return Core::Any(); }));
  helper->StaticMethod("onNativeAdViewHidden", {Text(), Obj()},
                       Body("onNativeAdViewHidden", [](StandIn& standIn, Object*, Arguments args) {
                         const std::string uniqueId = TextOf(args[0]);
                         if (!uniqueId.empty()) standIn.RemoveViews(AdView::Place::Native, uniqueId);
                         return Core::Any();
                       }));

  // Icon ads and house ads load like the others and show nothing of their own.
  helper->StaticMethod("fetchIconAdByNet", {Int(), Obj()},
                       Body("fetchIconAdByNet", [](StandIn& standIn, Object*, Arguments args) {
                         standIn.Load(args[0].Get<int32_t>(), ObjectOf(args[1]), LoadStyle::Fetch);
                         return Core::Any();
                       }));
  helper->StaticMethod("loadLumoraAd", {Int(), Obj()},
                       Body("loadLumoraAd", [](StandIn& standIn, Object*, Arguments args) {
                         standIn.Load(args[0].Get<int32_t>(), ObjectOf(args[1]), LoadStyle::Material);
                         return Core::Any();
                       }));
  helper->StaticMethod("hasLumoraCache", {Int()}, Body("hasLumoraCache", [](StandIn& standIn, Object*, Arguments args) {
                         return Core::Any(standIn.HasLoaded(args[0].Get<int32_t>()));
                       }));
  for (const char* name : {"destroyIconAd", "destroyLumoraCache"}) {
    helper->StaticMethod(name, {Int()}, Body(name, [](StandIn& standIn, Object*, Arguments args) {
                           standIn.SetLoaded(args[0].Get<int32_t>(), false);
                           return Core::Any();
                         }));
  }
  for (const char* name : {"recordLumoraAdImpression", "clickLumoraAd"}) {
    helper->StaticMethod(name, {Int()}, Body(name, [](StandIn&, Object*, Arguments) { return Core::Any(); }));
  }
  helper->StaticMethod("clickOnCurrentIconAd", {Int(), Obj()},
                       Body("clickOnCurrentIconAd", [](StandIn&, Object*, Arguments) { return Core::Any(); }));
  for (const char* name : {"getCurrentIconAdImageUrl", "getLumoraIconUrl", "getLumoraPkgName"}) {
    helper->StaticMethod(name, {Int()},
                         Body(name, [](StandIn&, Object*, Arguments) { return Core::Any(std::string()); }));
  }
  helper->StaticMethod("getLumoraAppName", {Int()},
                       Body("getLumoraAppName", [](StandIn& standIn, Object*, Arguments args) {
                         const PublisherUnit* unit = standIn.Settings()->Find(args[0].Get<int32_t>());
                         return Core::Any(unit ? unit->Name : std::string());
                       }));
  helper->StaticMethod("getLumoraPID", {Int()}, Body("getLumoraPID", [](StandIn&, Object*, Arguments args) {
                         return Core::Any(std::to_string(args[0].Get<int32_t>()));
                       }));
  for (const char* name : {"getLumoraSSPId", "getLumoraMediaType"}) {
    helper->StaticMethod(name, {Int()}, Body(name, [](StandIn&, Object*, Arguments) { return Core::Any(int32_t(0)); }));
  }
  helper->StaticMethod("getLumoraEcpm", {Int()}, Body("getLumoraEcpm", [](StandIn& standIn, Object*, Arguments args) {
                         return Core::Any(standIn.EcpmOf(args[0].Get<int32_t>()));
                       }));
}

// The Android classes and the game's own Java side that the platform glue reaches: the activity's notices, the
// loading view, the toast, the vibration and the settings intents; the game's bridge class; and the player's message
// to a named scene object.
namespace {

// What the phone's own toast would show, as the game's toast on the main thread (Java calls may come from any thread).
void ShowSystemToast(std::string text) {
  Engine::Tasks::Post([text = std::move(text)] { PelloSDK::ShowToastText(text, 3); });
}

}  // namespace

void StandIn::RegisterAndroid() {
  const ClassRef activity = Bridge::FindClass("com.game.vortel.tolvane.GameActivity");
  for (const char* name : {"onVessaEnterHomePage", "onVessaClickUserAgreement", "showLoading", "hideLoading"}) {
    activity->Method(name, {}, Body(name, [](StandIn&, Object*, Arguments) { return Core::Any(); }));
  }
  activity->Method("getPackageName", {}, Body("getPackageName", [](StandIn&, Object*, Arguments) {
                     return Core::Any(Engine::Environment::ApplicationId());
                   }));
  // A phone would leave the game for its settings; the desktop has none to open, and says so.
  activity->Method("startActivity", {Obj()}, Body("startActivity", [](StandIn& standIn, Object*, Arguments args) {
                     {
                       std::lock_guard hold(standIn.mutex_);
                       standIn.startedIntent_ = ObjectOf(args[0]);
                     }
                     ShowSystemToast("桌面版没有系统设置：在手机上，这里会打开本应用的系统设置页");
                     return Core::Any();
                   }));
  activity->Method("Vibrate", {K<int64_t>(), Int()},
                   Body("Vibrate", [](StandIn&, Object*, Arguments) { return Core::Any(); }));

  // The desktop delivers no notifications, so they count as off, and there is no push setting to open.
  auto bridge = NewClass("com.game.vortel.tolvane.VessaBridge");
  bridge->StaticMethod("isNotificationEnabled", {},
                       Body("isNotificationEnabled", [](StandIn&, Object*, Arguments) { return Core::Any(false); }));
  bridge->StaticMethod("openPushSetting", {}, Body("openPushSetting", [](StandIn&, Object*, Arguments) {
                         ShowSystemToast("桌面版没有推送设置：在手机上，这里会打开本应用的通知设置页");
                         return Core::Any();
                       }));

  auto uri = NewClass("android.net.Uri");
  std::weak_ptr<Class> uriClass = uri;
  uri->StaticMethod("fromParts", {Text(), Text(), Text()},
                    Body("fromParts", [uriClass](StandIn&, Object*, Arguments args) {
                      const ObjectRef made = Core::Require(uriClass.lock().get()).New();
                      made->Set("text", Core::Any(TextOf(args[0]) + ":" + TextOf(args[1]) +
                                                  (TextOf(args[2]).empty() ? "" : "#" + TextOf(args[2]))));
                      return Core::Any(made);
                    }));
  uri->Method("toString", {}, Body("toString", [](StandIn&, Object* self, Arguments) { return self->Get("text"); }));

  auto intent = NewClass("android.content.Intent");
  intent->Constructor({Text(), Obj()}, [](Object& self, Arguments args) {
    self.Set("action", args[0]);
    self.Set("data", args[1]);
    self.Set("categories", Core::Any(std::vector<std::string>()));
    self.Set("flags", Core::Any(int32_t(0)));
    self.Set("component", Core::Any(ObjectRef()));
  });
  intent->Method("addCategory", {Text()}, Body("addCategory", [](StandIn&, Object* self, Arguments args) {
                   std::vector<std::string> categories = self->Get("categories").Get<std::vector<std::string>>();
                   categories.push_back(TextOf(args[0]));
                   self->Set("categories", Core::Any(std::move(categories)));
                   return Core::Any();
                 }));
  intent->Method("setFlags", {Int()}, Body("setFlags", [](StandIn&, Object* self, Arguments args) {
                   self->Set("flags", args[0]);
                   return Core::Any();
                 }));
  intent->Method("setComponent", {Obj()}, Body("setComponent", [](StandIn&, Object* self, Arguments args) {
                   self->Set("component", args[0]);
                   return Core::Any();
                 }));
  NewClass("android.content.ComponentName")->Constructor({Text(), Text()}, [](Object& self, Arguments args) {
    self.Set("package", args[0]);
    self.Set("class", args[1]);
  });

  auto toast = NewClass("android.widget.Toast");
  toast->StaticField("LENGTH_SHORT", Core::Any(int32_t(0)));
  toast->StaticField("LENGTH_LONG", Core::Any(int32_t(1)));
  std::weak_ptr<Class> toastClass = toast;
  toast->StaticMethod("makeText", {Obj(), Text(), Int()},
                      Body("makeText", [toastClass](StandIn&, Object*, Arguments args) {
                        const ObjectRef made = Core::Require(toastClass.lock().get()).New();
                        made->Set("text", args[1]);
                        return Core::Any(made);
                      }));
  toast->Method("show", {}, Body("show", [](StandIn&, Object* self, Arguments) {
                  ShowSystemToast(TextOf(self->Get("text")));
                  return Core::Any();
                }));

  Bridge::FindClass("com.vessa.player.VessaPlayer")
      ->StaticMethod("sendMessage", {Text(), Text(), Text()},
                     Body("sendMessage", [](StandIn& standIn, Object*, Arguments args) {
                       standIn.SendMessage(TextOf(args[0]), TextOf(args[1]), TextOf(args[2]));
                       return Core::Any();
                     }));
}

void StandIn::SendMessage(const std::string& object, const std::string& method, const std::string& message) {
  Engine::Tasks::Post([object, method, message] {
    Engine::SceneObject* target = Engine::SceneObject::Find(object);
    if (!target) return;  // as on the phone: a message to no object is lost
    Core::Any argument(message);
    target->SendMessage(method, std::span<Core::Any>(&argument, 1));
  });
}

ObjectRef StandIn::StartedIntent() const {
  std::lock_guard hold(mutex_);
  return startedIntent_;
}

}  // namespace Desktop::Java
