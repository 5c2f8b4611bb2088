/*
 * Adds each frame's delta to the total and rewrites the label; without a label the count still
 * runs on.
 */
#include "ui/debug/test_timer.h"

#include "core/text/number_text.h"
#include "core/type_builder.h"

void TestTimer::OnFrame() {
  _timer += DeltaTime();
  if (Text) Text->SetText(Core::FormatFloat(_timer, "F2"));
}

void Describe(Core::TypeBuilder<TestTimer>& type) {
  type.Name("TestTimer")
      .Module("Game")
      .Base<GameEntity>()
      .Field("Text", &TestTimer::Text)
      .Field("_timer", &TestTimer::_timer);
}
