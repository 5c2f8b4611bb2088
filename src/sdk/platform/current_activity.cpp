/*
 * Looks the activity up anew on each call and keeps no reference here.
 */
#include "sdk/platform/current_activity.h"

Engine::Java::ObjectRef CurrentActivity() {
  return Engine::Java::Bridge::FindClass("com.vessa.player.VessaPlayer")
      ->GetStatic("currentActivity")
      .Get<Engine::Java::ObjectRef>();
}
