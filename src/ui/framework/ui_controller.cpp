#include "ui/framework/ui_controller.h"

#include <algorithm>

#include "core/errors.h"
#include "core/type_builder.h"
#include "engine/scene/scene_object.h"

void UIBase::Show(const EventArgs& args) {
  (void)args;
  Owner().SetActive(true);
}

void UIBase::Hide() { Owner().SetActive(false); }

void UIWindow::Back() {
  if (UIController* controller = UIController::Ins.Get()) controller->HideWindow(*this);
}

void UIController::OnCreate() {
  GameEntityOf<UIController>::OnCreate();
  for (UIWindow* window : Owner().GetComponentsInChildren<UIWindow>(true)) {
    const Core::Type* type = &window->GetType();
    for (const auto& entry : windows_) {
      if (entry.first == type) throw Core::DuplicateKeyError("two windows of class " + type->Name());
    }
    windows_.emplace_back(type, Core::Ref<UIWindow>(window));
    window->Owner().SetActive(false);
  }
  HideAllWindow();
}

UIWindow* UIController::GetWindow(const Core::Type& type) const {
  for (const auto& [registered, window] : windows_) {
    if (registered == &type) return window.Get();
  }
  return nullptr;
}

void UIController::ShowWindow(const Core::Type& type, const EventArgs& args) {
  if (UIWindow* window = GetWindow(type)) ShowWindow(*window, args);
}

void UIController::HideWindow(const Core::Type& type) {
  if (UIWindow* window = GetWindow(type)) HideWindow(*window);
}

void UIController::ShowWindow(UIWindow& ui, const EventArgs& args) {
  auto found = std::find(stack_.begin(), stack_.end(), Core::Ref<UIWindow>(&ui));
  if (found != stack_.end()) {
    const size_t position = size_t(found - stack_.begin());
    while (stack_.size() > position + 1) HideWindow(*stack_.back());
    return;
  }
  if (!stack_.empty()) stack_.back()->Hide();
  ui.Show(args);
  stack_.emplace_back(&ui);
  current_ = Core::Ref<UIWindow>(&ui);
}

void UIController::HideWindow(UIWindow& ui) {
  auto found = std::find(stack_.begin(), stack_.end(), Core::Ref<UIWindow>(&ui));
  if (found == stack_.end()) return;
  ui.Hide();
  stack_.erase(found);
  if (!stack_.empty()) {
    stack_.back()->Show({});
    current_ = stack_.back();
  }
}

void UIController::HideAllWindow() {
  while (!stack_.empty()) {
    Core::Ref<UIWindow> top = stack_.back();
    stack_.pop_back();
    if (top) top->Hide();
  }
}

void Describe(Core::TypeBuilder<UIBase>& type) { type.Name("UIBase").Module("Game").Base<GameEntity>(); }
void Describe(Core::TypeBuilder<UIWindow>& type) { type.Name("UIWindow").Module("Game").Base<UIBase>(); }
void Describe(Core::TypeBuilder<UIController>& type) {
  type.Name("UIController").Module("Game").Base<GameEntity>().Field("Camera", &UIController::Camera);
}
