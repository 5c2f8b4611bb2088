/*
 * Holds the fully qualified class names that are resolved at run time, such as HadroCore for the
 * wrapper root's class handle. Nothing checks the strings against the Java side at build time, so
 * a class renamed there shows up as a failed lookup and not as a compile error. A dollar sign
 * separates a nested class from the class that encloses it.
 */
#pragma once

// The Java classes of the publisher SDK and of the engine's player that the wrapper reaches, by their names on the
// phone.

namespace Halcy::JavaNames {

inline constexpr const char* HadroCore = "com.vardex.business.HadroCore";
// A class of its own beside HadroCore. Java names are case-sensitive, so the small h has to stay.
inline constexpr const char* Hadro = "com.vardex.business.hadro";
inline constexpr const char* HadroExt = "com.vardex.business.hadro$Ext";
inline constexpr const char* TokenProvider = "com.vardex.business.func.tarrow.fenlow.TokenProvider";
inline constexpr const char* VessaAdHelper = "com.vardex.business.func.brigolt.VessaAdHelper";
inline constexpr const char* Brigolt = "com.android.utils.brigolt.sdk.Brigolt";
inline constexpr const char* VessaPlayer = "com.vessa.player.VessaPlayer";
inline constexpr const char* Executors = "java.util.concurrent.Executors";
inline constexpr const char* Runnable = "java.lang.Runnable";

// The callback interfaces the wrapper implements by proxy.
inline constexpr const char* IncentiveFetch =
    "com.vardex.business.func.brigolt.BrigoltManager$OnIncentiveMaterialFetchCallback";
// A proxy has to implement the very interface that the Java method takes, so the four fetch names
// cannot stand in for one another.
inline constexpr const char* PopupFetch =
    "com.vardex.business.func.brigolt.BrigoltManager$OnPopupMaterialFetchCallback";
inline constexpr const char* EmbeddedFetch =
    "com.vardex.business.func.brigolt.BrigoltManager$OnEmbeddedMaterialFetchCallback";
inline constexpr const char* StripFetch =
    "com.vardex.business.func.brigolt.BrigoltManager$OnStripMaterialFetchCallback";
inline constexpr const char* LoadMaterial = "com.tessix.android.mediation.api.LoadMaterialCallBack";
inline constexpr const char* MaterialClick = "com.tessix.android.mediation.api.OnMaterialClickListener";
inline constexpr const char* MaterialClose = "com.tessix.android.mediation.api.OnMaterialCloseListener";
inline constexpr const char* IncentiveListener = "com.tessix.android.mediation.api.IIncentiveMaterialListener";
inline constexpr const char* BannerListener = "com.vardex.business.ad.QZAdManager$QZBannerAdListener";
inline constexpr const char* NativeListener = "com.vardex.business.ad.QZAdManager$QZNativeAdListener";

}  // namespace Halcy::JavaNames
