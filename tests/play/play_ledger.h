#pragma once

// What the profile holds of value, as the play bot checks it: the wallet, the coins paid for the upgrade levels held,
// the level reached and each upgrade track's level. Coins and paid levels together only grow: a sale moves coins into
// a level, earnings add coins, and nothing in play takes coins away for nothing. A run that is killed and started
// again on the same data folder must find at least what the last committed frame held, which the bot writes down in
// a ledger file after each frame that changed it.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Play {

struct Holdings {
  int coin = 0;
  int diamond = 0;
  /// Coins paid for the levels held: the price of every row passed, but those a car unlock passed for free.
  int paidCoin = 0;
  int levelIndex = 1;
  /// Upgrade track levels by row class name.
  std::map<std::string, int> tracks;

  long long Wealth() const { return (long long)coin + paidCoin; }
  bool operator==(const Holdings&) const = default;

  /// What the running game's profile and upgrade tracks hold now; none before the profile is there.
  static std::optional<Holdings> Read();
  /// One line of "name=value" pairs, the form of the ledger file.
  std::string Line() const;
  static std::optional<Holdings> Parse(const std::string& line);
  /// A JSON object of the same pairs.
  std::string Json() const;
};

/// What `now` holds less of than `before`, one text per shortfall; empty when nothing fell.
std::vector<std::string> Shortfalls(const Holdings& before, const Holdings& now);

/// The ledger file: the holdings of the last frame that changed them, replaced whole by a rename, so that a kill
/// leaves the old line or the new one.
class Ledger {
 public:
  explicit Ledger(std::string file) : file_(std::move(file)) {}
  /// The line the file holds, or none when there is no file or it does not parse.
  std::optional<Holdings> Last() const;
  /// Writes `now` when it differs from what was last written.
  void Write(const Holdings& now);

 private:
  std::string file_;
  std::optional<Holdings> written_;
};

/// The publisher's remote A/B parameters that choose `variant` ("Group=VariantKey" of the local A/B groups, or a
/// plain "parameter=value"); none when a group is named but has no such variant.
std::optional<std::pair<std::string, std::string>> VariantParameter(const std::string& variant);
/// Every variant of the local A/B groups that does not play when the server says nothing, as "Group=VariantKey".
std::vector<std::string> OtherVariants();

}  // namespace Play
