#pragma once

// The UI code's general helpers on scene objects, the screen and time: component lookup by child path, lists built
// from a template child, visibility of children, pointer and UI raycasts, particle effects, materials and textures,
// platform tests and the duration format of countdown labels.
//
// Template items: a list on screen is a parent with one template child and copies of it as siblings; a hidden sibling
// is shown again before a new copy is made. The raycasts share one result list and one pointer record, overwritten
// by each call. Null arguments are ignored or give null. Main thread only.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/any.h"
#include "core/delegate.h"
#include "core/maths/color.h"
#include "core/maths/vector2.h"
#include "core/maths/vector3.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_data.h"
#include "storage/json/j_array.h"
#include "storage/json/j_object.h"

class CHelper {
 public:
  // Static state, made on first use.
  static inline bool VibrationPlugin = false;
  static inline Core::Action VibrationCallback;
  /// Layer 5 only.
  static inline Engine::LayerMask GuiLayers{32};
  static std::vector<Engine::RaycastResult>& tempRaycastResults();
  static inline Core::Vector3 zeroVec;

  // Component lookup and scene objects.
  /// The T of the child at `path` ("BtnCoin/Text") below the transform; null without the child or its T.
  template <class T>
  static T* GetControl(const Engine::Transform* transform, std::string_view path) {
    if (!transform) return nullptr;
    Engine::Transform* child = transform->Find(path);
    return child ? child->Owner().GetComponent<T>() : nullptr;
  }
  template <class T>
  static T* GetControl(const Engine::SceneObject* object, std::string_view path) {
    return object ? GetControl<T>(&object->GetTransform(), path) : nullptr;
  }
  template <class T>
  static T* GetOrAddComponent(Engine::SceneObject* object) {
    if (!object) return nullptr;
    if (T* found = object->GetComponent<T>()) return found;
    return &object->AddComponent<T>();
  }
  template <class T>
  static T* GetOrAddComponent(Engine::Transform* transform) {
    return transform ? GetOrAddComponent<T>(&transform->Owner()) : nullptr;
  }
  /// The object found by name, else a new empty one; either way kept across scene loads.
  static Engine::SceneObject& GetOrCreateObj(const std::string& name, bool dontDestroy);
  /// Adds `item` (once only, unless `repeat`); a null list stays null.
  template <class T>
  static void AddToList(std::vector<T>* list, const T& item, bool repeat) {
    if (!list) return;
    if (!repeat && std::find(list->begin(), list->end(), item) != list->end()) return;
    list->push_back(item);
  }
  static void SetVisible(Engine::SceneObject* object, bool show);
  static void SetVisible(Engine::Transform* transform, bool show);
  /// Deactivates the child at `path` below `node`, when there is one.
  void HideNode(std::string_view path, Engine::SceneObject* node) const;
  /// Every child is active exactly when it has that name.
  static void HideChildrenButOne(Engine::Transform* parent, std::string_view name);
  /// Destroys every child of `trans` but `remind`, last first.
  static void ClearChild(Engine::Transform* trans, const Engine::Transform* remind);
  static void DealWithChildren(Engine::Transform* transform, const Core::ActionOf<Engine::Transform*>& action);
  /// The same with each child's T (null for a child without one).
  template <class T>
  static void DealWithChildren(Engine::Transform* transform, const Core::ActionOf<T*>& action) {
    if (!transform || !action) return;
    for (int i = 0; i < transform->ChildCount(); ++i) action(transform->GetChild(i).Owner().GetComponent<T>());
  }

  // Template items.
  /// The first inactive sibling of `node` (itself excluded), of the same name when `sameName`; null when none.
  static Engine::SceneObject* FindFreeItem(Engine::SceneObject* node, bool sameName);
  /// A hidden sibling or a new copy of `node`, under node's parent, at local position zero, scale node's (sameScale)
  /// or one, active. Null for a null node.
  static Engine::SceneObject* CreateItem(Engine::SceneObject* node, bool sameName, bool sameScale);
  static Engine::SceneObject* CreateItem(Engine::Component* node, bool sameName);
  /// CreateItem, then the uniform scale of the template's local x scale.
  static Engine::SceneObject* CreateScaleItem(Engine::Transform* node, bool sameName);
  /// Deactivates every child of trans's parent except `trans` itself, unless `hideSelf`.
  static void HideItem(Engine::Transform* trans, bool hideSelf);
  static void HideItem(Engine::SceneObject* node, bool hideSelf);
  /// Deactivates the first active child of trans's parent (maybe trans) and returns it; null when none.
  static Engine::Transform* HideOneItem(Engine::Transform* trans);
  /// Changes nothing.
  void HideItemByPool(Engine::SceneObject* node) const { (void)node; }

  // Screen, pointer and UI raycasts (the main camera).
  /// The world point under the pointer at the depth screenPos.z.
  static Core::Vector3 MouseToWorld(Core::Vector3 screenPos);
  /// The pointer's world position at the depth of the object, of the world position, or of (0, 0, z).
  static Core::Vector3 GetMouseWorldPos(const Engine::SceneObject& item);
  static Core::Vector3 GetMouseWorldPos(Core::Vector3 pos);
  static Core::Vector3 GetMouseWorldPos(float z);
  static Core::Vector3 GetScreenPos(Core::Vector3 worldPos);
  /// The UI elements under the point on the given layers, topmost first; the shared list.
  static std::vector<Engine::RaycastResult>& RaycastGui(Core::Vector2 screenPosition, Engine::LayerMask guiLayers);
  /// An empty mask stands for GuiLayers.
  static bool PointOverGui(Core::Vector2 screenPosition, Engine::LayerMask guiLayers = {});
  /// Whether an element named `name` lies under the point.
  static bool RaycastItem(Core::Vector2 screenPosition, std::string_view name);
  static bool PointOnItem(Core::Vector2 screenPosition, std::string_view name) {
    return RaycastItem(screenPosition, name);
  }

  // Particles, materials and textures.
  /// Seconds the active systems of the subtree play: -1 when an emitting one loops, else the longest start delay
  /// plus (lifetime without a rate, else the longer of duration and lifetime); 0 without systems.
  static float ParticleSystemLength(const Engine::Transform* transform);
  static float AllParticleSystemLength(const Engine::Transform* transform);
  static float AllParticleSystemLength(const Engine::SceneObject* object) {
    return object ? AllParticleSystemLength(&object->GetTransform()) : 0;
  }
  static void PlayParticleSystem(const Engine::Transform* transform);
  static void PlayAllParticleSystem(const Engine::Transform* transform) { PlayParticleSystem(transform); }
  static void PlayAllParticleSystem(const Engine::SceneObject* object) {
    if (object) PlayParticleSystem(&object->GetTransform());
  }
  /// A new material of the shader inserted at `materialIndex` of the shared list (appended below 1). The helper keeps
  /// the materials it makes for the run.
  static Core::Ref<Engine::Material> AddMaterial(Engine::Renderer* renderer, const std::string& shader,
                                                 int materialIndex);
  /// A new material of the shader in place of the one at `materialIndex`; null outside the list.
  static Core::Ref<Engine::Material> ReplaceMaterial(Engine::Renderer* renderer, const std::string& shader,
                                                     int materialIndex);
  /// The decoded PNG or JPEG bytes; the image sets the final size.
  static std::shared_ptr<Engine::Texture> ByteToTex2d(const std::vector<uint8_t>& bytes, int w, int h);
  /// A sprite of the whole texture, pivot at the centre.
  std::shared_ptr<Engine::Sprite> Texture2DToSprite(const Core::Ref<Engine::Texture>& texture) const;

  // Platform.
  static bool IsInWindowsEditor() { return false; }
  bool IsAndroid() const;
  static void Vibration();

  // Time.
  /// Whole seconds (halves to even) as "hh:mm:ss" with hours within a day: 75.4 gives 00:01:15, 90000 01:00:00.
  static std::string FormatTime(float seconds);
  static std::string FormatMillionTime(float milliseconds) { return FormatTime(milliseconds * 0.001f); }

  // Files. Errors are results, never raised.
  /// Opens or creates the file, empties it and writes the bytes; errors are ignored.
  static void WriteFile(const std::string& filePath, std::string_view text);
  static void WriteFile(const std::string& filePath, const std::vector<uint8_t>& bytes);
  /// The whole file; nothing when it is missing or unreadable.
  static std::optional<std::vector<uint8_t>> ReadFile(const std::string& filePath);
  static void DeleteFile(const std::string& filePath);
  /// The part after the last separator ("\\" counts as "/"); empty text without a separator.
  static std::string GetFileName(const std::string& fullpath);

  // Player data and textures in the persistent data folder. The player-data file "kk.aka" holds the encrypted JSON
  // text; a texture is name + ".png" as it is, or name + ".akb" encrypted. A name or suffix from outside must stay
  // inside the data folder: an absolute one, one with a ".." part or with a NUL raises ArgumentError.
  /// The data folder ("file:///" before it in the editor).
  static std::string GetPersistentDataPath();
  /// The player-data file, or the file `suffix` in its place.
  static std::string GetPlayerDataPath();
  static std::string GetPlayerDataPath(const std::string& suffix);
  static std::string GetTextureDataPath(const std::string& suffix, bool AESE);
  /// Writes the encrypted UTF-8 bytes of `str` to the player-data file; write errors are ignored.
  static void StoreJsonStr(const std::string& str);
  /// The player-data file's object; a new empty object when it is missing, does not decrypt or holds no object
  /// (null for a file that decrypts to no text at all).
  std::shared_ptr<Zyn::Data::Json::JObject> ReadJson() const;
  /// Do nothing: the document is stored through StoreJsonStr.
  static void StoreJson(const std::shared_ptr<Zyn::Data::Json::JObject>& json) { (void)json; }
  static void ReadJsonStr() {}
  static std::optional<std::string> localStorageGetItem(const std::string& key) {
    (void)key;
    return std::nullopt;
  }
  static void StoreTextureData(const std::string& pngName, const std::vector<uint8_t>& bytes, bool AESE);
  /// The stored texture decoded at w x h; null for an empty name, a missing or unreadable file, or bytes that are
  /// no image.
  static std::shared_ptr<Engine::Texture> ReadTextureData(const std::string& pngName, bool AESE, int w, int h);
  static void DeleteTextureData(const std::string& pngName, bool AESE);

  // The helper's cipher: the n bytes, k zero bytes and one byte holding k (k from 0 to 15, making n + 1 + k a
  // multiple of 16), under AES in CBC mode with the key text's UTF-8 bytes (16, 24 or 32 of them) and the fixed
  // initialisation vector, without further padding. Both come from HelperCipherSetting.
  /// The key text of the helper's files.
  static std::string sStrKey();
  /// The fixed initialisation vector.
  static std::array<uint8_t, 16> _key1();
  /// A key of another size raises CryptographicError.
  static std::vector<uint8_t> AESEncrypt(const std::string& plainText, const std::string& strKey);
  static std::vector<uint8_t> AESEncrypt(const std::vector<uint8_t>& input, const std::string& strKey);
  /// The deciphered blocks with the padding kept (the length of `cipherText`); nothing on any error.
  static std::optional<std::vector<uint8_t>> AESDecrypt(const std::vector<uint8_t>& cipherText,
                                                        const std::string& strKey);
  /// The plain bytes of a deciphered buffer without the padding; nothing when the padding is malformed.
  static std::optional<std::vector<uint8_t>> StripPadding(std::vector<uint8_t> plain);

  /// The MD5 digest of the file as 32 lower-case hexadecimal digits; any failure raises Core::Error with
  /// "md5file() fail,error:" and the failure's message.
  std::string MD5File(const std::string& file) const;
  /// Appends the message and a line break to "error.txt" of the data folder (the game runs as on a phone, so always);
  /// write errors are ignored.
  void WriteAndroidLog(const std::string& message) const;

  // JSON look-ups.
  /// An empty object made with each helper object.
  std::shared_ptr<Zyn::Data::Json::JObject> emptyArray = std::make_shared<Zyn::Data::Json::JObject>();
  /// The first element whose number member "ID" equals `id`; null for a null array or no match.
  Zyn::Data::Json::JTokenPtr GetConfigDataFromID(int id, const std::shared_ptr<Zyn::Data::Json::JArray>& config) const;
  /// The first element whose text member "ID" equals `id`; null for no match.
  Zyn::Data::Json::JTokenPtr GetDataByID(const std::shared_ptr<Zyn::Data::Json::JArray>& config,
                                         const std::string& id) const;
  /// Stores `val` under `prop` (a null `val` removes it) in the object, a new one for null; returns the object.
  std::shared_ptr<Zyn::Data::Json::JObject> AddJsonValue(std::shared_ptr<Zyn::Data::Json::JObject> json,
                                                         const std::string& prop,
                                                         const Zyn::Data::Json::JTokenPtr& val) const;
  /// The member, or `defaultValue` for a null object or a missing member.
  Zyn::Data::Json::JTokenPtr GetJsonValue(const std::shared_ptr<Zyn::Data::Json::JObject>& json,
                                          const std::string& prop,
                                          const Zyn::Data::Json::JTokenPtr& defaultValue) const;

  // Editor hooks and placeholders: they do nothing.
  static void VessaSaveMe(Engine::Transform* transform) { (void)transform; }
  static void VessaSaveScene() {}
  static void VessaSave(Engine::Transform* transform) { (void)transform; }
  void CheckZuData() const {}
  std::vector<std::string> MakeStrToArray(const std::string& str, const std::string& symbol) const {
    (void)str;
    (void)symbol;
    return {};
  }

  // Random picks from the engine's shared generator.
  /// Min to Max, both included / Max excluded.
  static int RandomIntBoth(int Min, int Max);
  static int RandomInt(int Min, int Max);
  /// Min to Max - 1 (Min when Max <= Min).
  static int RandomNumBoth(int Min, int Max);
  /// "3" or "2-5" (split at t): an integer from the lower to the upper part, both included; 0 for empty text. Parts
  /// that are not integers raise FormatError.
  static int GetRandomCountByStr(const std::string& s, char t);
  /// 1 or -1, evenly.
  static int GetPlusOrMinus();
  /// From min to max - 1, drawn from a generator seeded with `seed`, or with the whole tenths of a second of real time
  /// since start when `seed` is 0 (so draws in one tenth of a second repeat); min when max <= min.
  int RandomMeth(int min, int max, int seed) const;
  /// The integers Min to Max in random order (each a random sort key), the first `several` of them; empty when
  /// Max < Min, ArgumentOutOfRangeError for a negative `several`.
  static std::vector<int> RandomSeveralByNumBoth(int Min, int Max, int several);
  /// A copy of the list whose first `count` places hold a random selection of `count` elements in list order; the
  /// rest as it was. ArgumentOutOfRangeError when `count` exceeds the list.
  static std::vector<int> GetRandomArrayElements(const std::vector<int>& list, int count);
  /// A shallow copy.
  std::vector<Core::Any> CopyZuValue(const std::vector<Core::Any>& list) const { return list; }

  // Text and vectors. "Cleaned" text has every "(", ")" and double quote removed; a number that does not parse counts
  // 0.
  /// Three parts give (x, y, z), two give (x, 0, z); anything else (0, 0, 0).
  static Core::Vector3 GetVecFromStr(const std::string& str);
  /// Exactly two parts, else (0, 0).
  static Core::Vector2 GetVec2FromStr(const std::string& str);
  /// The first three of three or more parts, else (0, 0, 0).
  static Core::Vector3 GetVec3FromStr(const std::string& str);
  /// Parts split at ";", each read by GetVecFromStr as (x, z).
  static std::vector<Core::Vector2> GetVecListFromStr(const std::string& str);
  /// "a,b;c,d" as (a, b), (c, d) from cleaned text / as (b, a), (d, c) from the text as it is; empty parts skipped.
  static std::vector<Core::Vector2> StrToArray(const std::string& str);
  static std::vector<Core::Vector2> StrToArrayOpposite(const std::string& str);
  static float GetValueFT(const std::string& str);
  static int GetInt(const std::string& str);
  /// "x,y,z" in the invariant shortest form of floats.
  static std::string GetVec3Str(Core::Vector3 vector);
  /// The integer parts (towards zero) of x and y, joined by ",".
  static std::string GetStringFromVec2(Core::Vector2 vector);
  /// Each vector's text ("(1.00, 2.00)") joined by ";".
  static std::string GetStrFromListVec(const std::vector<Core::Vector2>& list);
  /// Per row its integers without separator, then "\r\n".
  static std::string GetStringForIntZu(const std::vector<std::vector<int>>& grid);
  /// Each element followed by the separator.
  static std::string GetStringForListString(const std::vector<std::string>& list, const std::string& fuhao);
  /// "r,g,b[,a]" over 255 (over 1 when RGBA01); white without "," or with fewer than three parts. Parts that are
  /// not numbers raise FormatError.
  static Core::Color GetColorFromStr(const std::string& str, bool RGBA01);
  /// Mirrors the y of each point below the largest whole y (m - y - 1).
  static std::vector<Core::Vector2> FlipArray(const std::vector<Core::Vector2>& array);
  /// Turns each point a quarter about the largest whole x: (m - y, x).
  static std::vector<Core::Vector2> RotateArray(const std::vector<Core::Vector2>& array);
  static std::string GetName(bool isRole, const std::string& plus) { return (isRole ? "Role" : "Enemy") + plus; }
  static std::string GetNumber(bool isRole) { return GetName(isRole, "Number"); }

  // Maths.
  static float Lerp(float a, float b, float per, bool isClamp);
  static Core::Vector3 LerpPos(Core::Vector3 a, Core::Vector3 b, float per, bool isClamp);
  /// Angles are not wrapped.
  static Core::Vector3 LerpRotation(Core::Vector3 a, Core::Vector3 b, float per) { return LerpPos(a, b, per, true); }
  static float Clamp01(float value) { return Clamp(0, 1, value); }
  static float Clamp(float min, float max, float value) { return value < min ? min : (value > max ? max : value); }
  /// The distance is below lenth.
  static bool IsLessThan(Core::Vector2 pos1, Core::Vector2 pos2, float lenth);
  static bool IsLessThan(Core::Vector3 pos1, Core::Vector3 pos2, float lenth);
  /// The point of smallest summed coordinate difference when that is below 100 (the first on ties), else (0, 0).
  static Core::Vector2 NearestPos(Core::Vector2 myPos, const std::vector<Core::Vector2>& list);
  /// nowV moved towards targetV by addV, never past it.
  static float CheckAddFloat(float nowV, float targetV, float addV);
  static Core::Vector3 CheckAddVec3(Core::Vector3 now, Core::Vector3 target, float step);
  /// Each component by the absolute value of step's.
  static Core::Vector3 CheckAddVec3(Core::Vector3 now, Core::Vector3 target, Core::Vector3 step);
  /// `source` turned `angle` degrees about `axis`.
  static Core::Vector3 Rotate(Core::Vector3 source, Core::Vector3 axis, float angle);
  /// targetPos turned about worldPos by angel degrees around the axis (z by default).
  static Core::Vector3 RotateFoward(Core::Vector3 targetPos, Core::Vector3 worldPos, float angel,
                                    Core::Vector3 axis = {0, 0, 1});
  /// Euler angles near x = 90 or 270 snapped to whole quarter turns of z (see the implementation's steps); other
  /// angles as they are.
  static Core::Vector3 DealWithVector3(Core::Vector3 euler);
  /// iCount points on the ground: floor(sqrt(iCount)) columns centred on x = 0, then one row of the rest.
  static std::vector<Core::Vector3> GetPosListByCount(int iCount, float multiplication);
  /// Heap places in layers of x * z places, spaced by posSpaceVec; form 1 fills along x first, form 2 along z.
  static std::vector<Core::Vector3> GetHeapVecPosList1(Core::Vector3 posCountVec, Core::Vector3 posSpaceVec,
                                                       Core::Vector3 offset, int count);
  static std::vector<Core::Vector3> GetHeapVecPosList2(Core::Vector3 posCountVec, Core::Vector3 posSpaceVec,
                                                       Core::Vector3 offset, int count);
  /// Places on a back: rows of posCountVec.y going down -z, columns up y.
  static std::vector<Core::Vector3> GetBackpackVecPosList(Core::Vector2 posCountVec, Core::Vector2 posSpaceVec,
                                                          Core::Vector3 offset, int count);

 private:
  static bool Raycast(Core::Vector2 screenPosition);
};
