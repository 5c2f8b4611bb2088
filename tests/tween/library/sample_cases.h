#pragma once

// One table of cases per family of component tweeners. A case starts a tween through its factory (from a start to an
// end that tell the rows apart), and checks the real component after a sample half-way; a row wired to the wrong
// property fails its case. Each case runs twice: the second time on the tweener that the first run gave back to the
// pool, after it sampled its end, so a cache or a setting that outlives Reset shows.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/engine_fixture.h"
#include "tween/engine/tween_animation.h"
#include "tween/engine/tweener.h"

namespace Zyn::Movrakit::Testing {

struct SampleCase {
  std::string name;
  std::function<Tweener&()> start;
  std::function<void()> check;
};

inline void RunSampleCases(::Testing::TestEngine& engine, const std::vector<SampleCase>& cases) {
  for (const SampleCase& row : cases) {
    SCOPED_TRACE(row.name);
    Tweener& first = row.start();
    TweenAnimation& animation = *first.Animation();
    animation.PreSample();
    animation.Sample(1);
    animation.Stop();
    engine.Frames(2);  // the manager drops the animation and pools it with its tweener

    Tweener& again = row.start();
    EXPECT_EQ(&again, &first) << "the pool gave another tweener";
    TweenAnimation& reused = *again.Animation();
    reused.PreSample();
    reused.Sample(0.5f);
    row.check();
    reused.Stop();
    engine.Frames(2);
  }
}

}  // namespace Zyn::Movrakit::Testing
