/*
 * Answers each request within the call itself by raising the matching event with success, so
 * callers need no later frame or network reply.
 */
#include "ads/framework/ad_editor_source.h"

namespace Zyn::AD {

void ADEditorSourceBase::Init(const std::vector<Core::Any>&) {
  IsInited = true;
  OnInited(true);
}

void ADEditorSourceBase::Load(std::function<void(bool)> onDone) {
  OnLoaded(true);
  if (onDone) onDone(true);
}

void ADEditorSourceBase::Show(std::function<void(bool)> onDone) {
  OnShowed();
  if (onDone) onDone(true);
  OnResult(true);
}

void ADEditorSourceBase::Close() { OnCloseed(); }

}  // namespace Zyn::AD
