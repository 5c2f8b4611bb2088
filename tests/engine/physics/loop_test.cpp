#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/physics/physics_step.h"
#include "physics_fixture.h"
#include "support/frames.h"

namespace Engine::Testing {
namespace {

// Drives its object in the fixed step, as the game's joystick does, and notes when it hears contacts.
class Driver : public Component, public ContactListener {
 public:
  std::vector<std::string> journal;
  void OnFixedStep() override {
    GetTransform().Translate({0.5f, 0, 0}, Transform::Space::World);
    journal.push_back("move");
  }
  void OnCollisionEnter(const Collision& collision) override {
    journal.push_back("enter " + collision.sceneObject->name);
    throw std::runtime_error("a listener failed");
  }
  void OnCollisionStay(const Collision&) override { journal.push_back("stay"); }
  REFLECT(Driver);
};
void Describe(TypeBuilder<Driver>& type) { type.Name("Driver").Base<Component>(); }

TEST(Loop, PhysicsStepsAfterTheFixedHooksAndReportsWithinTheStep) {
  InstallPhysicsStep();
  InstallPhysicsStep();
  SceneObject& brush = MakeObject("brush", Vector3::zero);
  AddBox(brush);
  brush.AddComponent<Rigidbody>().SetIsKinematic(true);
  Driver& driver = brush.AddComponent<Driver>();
  AddBox(MakeObject("piece", {2, 0, 0}));
  ::Testing::LoggedErrors errors;
  ::Testing::Frames(4);
  // The first frame runs no fixed step. At x = 1, in the second step, the faces meet: the report comes in that step,
  // before the next step's move, and what the listener threw was logged without stopping the frames.
  EXPECT_EQ(driver.journal, (std::vector<std::string>{"move", "move", "enter piece", "move", "stay"}));
  EXPECT_EQ(errors.Count(), 1);
}

}  // namespace
}  // namespace Engine::Testing
