#pragma once

// Texts of the scriptable client's answers.
namespace client_texts {
inline constexpr const char* kUnknownCommand = "unknown command: ";
inline constexpr const char* kUsage = "usage: ";
inline constexpr const char* kTimedOut = "timed out after ";
inline constexpr const char* kNotAButton = "no button at ";
inline constexpr const char* kNotAnInputField = "no input field at ";
inline constexpr const char* kNoWidget = "no text widget at ";
inline constexpr const char* kNotClickable = "hidden or not interactable: ";
inline constexpr const char* kNotEditable = "hidden or not editable: ";
inline constexpr const char* kNotASliderValue = "not a number for a slider: ";
// A tap on a world object that the window's pointer could not press either.
inline constexpr const char* kNotInView = "not in the main camera's view: ";
inline constexpr const char* kCoveredByScreens = "covered by the screens: ";
inline constexpr const char* kHiddenBehind = "hidden behind another object: ";
// The range a command that runs frames accepts (closed by ")").
inline constexpr const char* kSecondsRange = " (seconds from 0 to ";
inline constexpr const char* kFramesRange = " (a whole number from 0 to ";
inline constexpr const char* kScreenshotUsage = "screenshot FILE";
inline constexpr const char* kAdUsage = "ad watch|close";
inline constexpr const char* kNoAdsStandIn = "no rewarded-ads stand-in in this scene";
inline constexpr const char* kBuyUsage = "buy PRODUCT";
inline constexpr const char* kNoStoreStandIn = "no in-app store stand-in in this scene";
// Said once on standard error when a window was asked for but none could open.
inline constexpr const char* kNoWindow = "no window (";
inline constexpr const char* kRunningHeadless = "): running headless";
// Walking an object over the navmesh, and waiting for it.
inline constexpr const char* kGotoUsage = "goto PATH X Y Z";
inline constexpr const char* kUntilUsage =
    "until PATH shown|hidden|text=TEXT|near X Y Z DISTANCE|near PATH DISTANCE [SECONDS]";
inline constexpr const char* kNoAgent = "no navigation agent at ";
inline constexpr const char* kAgentDisabled = "navigation agent disabled at ";
inline constexpr const char* kNoNavMesh = "no navmesh in the scene";
inline constexpr const char* kOffNavMesh = "off the navmesh: ";
inline constexpr const char* kNoPath = "no path to ";
}  // namespace client_texts
