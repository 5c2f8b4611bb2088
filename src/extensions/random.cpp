/*
 * Holds one shared engine and a count of its seedings. A generator compares that count with its
 * own when it draws and takes a new seed from the shared engine if the two differ, so generators
 * need not be registered anywhere.
 */
#include "extensions/random.h"

#include <chrono>

#include "core/errors.h"

namespace Zyn::Extension {
namespace {

struct Seeder {
  std::mt19937 engine;
  // Starts above a generator's initial 0, so that its first draw seeds it.
  uint64_t seeding = 1;

  Seeder() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    engine.seed(static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
  }
};

Seeder& TheSeeder() {
  static Seeder seeder;
  return seeder;
}

}  // namespace

std::mt19937& Random() { return TheSeeder().engine; }

void SetSeed(uint32_t seed) {
  Seeder& seeder = TheSeeder();
  seeder.engine.seed(seed);
  ++seeder.seeding;
}

int Generator::Draw(int bound) {
  if (bound < 0) throw Core::ArgumentOutOfRangeError("The bound must not be negative.", "bound");
  Seeder& seeder = TheSeeder();
  if (seeding_ != seeder.seeding) {
    engine_.seed(seeder.engine());
    seeding_ = seeder.seeding;
  }
  // Comes after the seeding, so a zero bound can still consume a value of the shared engine.
  if (bound == 0) return 0;
  // Multiply and reject (Lemire): unbiased, and the same on every standard library, unlike the distributions.
  const auto range = static_cast<uint32_t>(bound);
  uint64_t product = uint64_t(engine_()) * range;
  if (static_cast<uint32_t>(product) < range) {
    // This equals 2^32 mod range: for a range of 6 it is 4, so low words below 4 are redrawn.
    const uint32_t threshold = (0u - range) % range;
    while (static_cast<uint32_t>(product) < threshold) product = uint64_t(engine_()) * range;
  }
  return static_cast<int>(product >> 32);
}

}  // namespace Zyn::Extension
