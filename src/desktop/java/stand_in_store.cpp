// The store's Java class of the stand-in: it answers every call locally, on the callback thread, as a message to the
// scene object "IAPManager".

#include "desktop/java/stand_in.h"
#include "desktop/java/stand_in_body.h"
#include "storage/json/j_object.h"

namespace Desktop::Java {

namespace {

namespace Bridge = Engine::Java::Bridge;
namespace Json = Zyn::Data::Json;
using Engine::Java::Arguments;
using Engine::Java::Object;

constexpr const char* StoreClass = "com.Zyn.IAP.IAPManager";
constexpr const char* StoreObject = "IAPManager";

std::string TextOf(const Core::Any& value) {
  const std::string* text = value.TryGet<std::string>();
  return text ? *text : std::string();
}

std::string ProductOf(const std::string& payInfo) {
  return (*Json::JObject::OptParse(payInfo))["ProductID"]->OptString();
}

std::string StoreAnswer(std::initializer_list<std::pair<const char*, std::string>> members) {
  Json::JObject answer;
  answer.Set("code", Json::JToken::From(std::string("0")));
  for (const auto& [name, value] : members) answer.Set(name, Json::JToken::From(value));
  return answer.ToString();
}

}  // namespace

bool StandIn::AnswerStore(const std::string& method, const std::string& handler, std::string answer) {
  StoreOutcome outcome = faults_.ForStore(method);
  if (outcome.withhold) return false;
  if (!outcome.fail && faults_.Offline()) outcome = {true, false, -3, "no network"};
  if (outcome.fail) {
    Json::JObject failed;
    failed.Set("code", Json::JToken::From(std::to_string(outcome.code)));
    failed.Set("reason", Json::JToken::From(outcome.reason));
    answer = failed.ToString();
  }
  std::weak_ptr<StandIn> weak = weak_from_this();
  threads_.Post(Lane::Callback, [weak, handler, answer] {
    if (const std::shared_ptr<StandIn> self = weak.lock()) self->SendMessage(StoreObject, handler, answer);
  });
  return !outcome.fail;
}

void StandIn::RegisterStore() {
  auto store = std::make_shared<Engine::Java::Class>(StoreClass);
  Bridge::Register(store);
  // The instance is the stand-in's, not captured by its own class's methods, which would keep both for ever.
  store_ = store->New();
  const Core::Type* text = &Core::Type::Of<std::string>();
  store->StaticMethod("getInstance", {}, Body("getInstance", [](StandIn& standIn, Object*, Arguments) {
                        return Core::Any(standIn.store_);
                      }));
  store->Method("init", {text}, Body("init", [](StandIn& standIn, Object*, Arguments) {
                  standIn.AnswerStore("init", "OnInit", StoreAnswer({}));
                  return Core::Any();
                }));
  // A payment: the product of the pay information is bought; pay once and subscribe also keep it.
  const auto pay = [](const char* method, const char* handler, bool keeps) {
    return [method, handler, keeps](StandIn& standIn, Object*, Arguments args) {
      const std::string product = ProductOf(TextOf(args[0]));
      if (!standIn.AnswerStore(method, handler, StoreAnswer({{"ProductID", product}}))) return Core::Any();
      std::lock_guard hold(standIn.mutex_);
      standIn.purchases_.push_back(product);
      if (keeps) standIn.owned_.insert(product);
      return Core::Any();
    };
  };
  store->Method("pay", {text}, Body("pay", pay("pay", "OnPay", false)));
  store->Method("payOnce", {text}, Body("payOnce", pay("payOnce", "OnPayOnce", true)));
  store->Method("subscribe", {text}, Body("subscribe", pay("subscribe", "OnSubscribe", true)));
  store->Method("restorePurchase", {}, Body("restorePurchase", [](StandIn& standIn, Object*, Arguments) {
                  std::string owned;
                  {
                    std::lock_guard hold(standIn.mutex_);
                    for (const std::string& product : standIn.owned_) owned += (owned.empty() ? "" : ",") + product;
                  }
                  standIn.AnswerStore("restorePurchase", "OnRestorePurchase", StoreAnswer({{"ProductIDs", owned}}));
                  return Core::Any();
                }));
  store->Method("checkSubscribed", {text}, Body("checkSubscribed", [](StandIn& standIn, Object*, Arguments args) {
                  const std::string product = TextOf(args[0]);
                  bool owned = false;
                  {
                    std::lock_guard hold(standIn.mutex_);
                    owned = standIn.owned_.count(product) > 0;
                  }
                  standIn.AnswerStore("checkSubscribed", "OnCheckSubscribe",
                                      StoreAnswer({{"ProductID", product}, {"subscribed", owned ? "true" : "false"}}));
                  return Core::Any();
                }));
  store->Method("getChannelID", {},
                Body("getChannelID", [](StandIn&, Object*, Arguments) { return Core::Any(int32_t(1)); }));
  store->Method("getChannelName", {}, Body("getChannelName", [](StandIn&, Object*, Arguments) {
                  return Core::Any(std::string("GooglePlay"));
                }));
}

std::vector<std::string> StandIn::Purchases() const {
  std::lock_guard hold(mutex_);
  return purchases_;
}

}  // namespace Desktop::Java
