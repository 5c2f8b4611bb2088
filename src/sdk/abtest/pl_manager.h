#pragma once

// Further remote parameters, read on demand like those of mainland::ABTestManager. Main thread only.

class PlManager {
 public:
  static bool IsVersion4();
  /// Seconds of the launch page's loading from the member "loading_time" of the JSON "open_ads_trigger"; 3 when the
  /// text is empty, is no JSON object, lacks the member, or holds no positive whole number there (the last three log
  /// "get loading time err" when the text does not read).
  static float GetLoadingTime();
  /// Seconds; 10 when the text is no whole number.
  static int GetOutsideAdInterval();
  /// Logs the text it reads.
  static bool IsLaunchSkipStory();
};
