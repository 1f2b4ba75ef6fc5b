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
// The range a command that runs frames accepts (closed by ")").
inline constexpr const char* kSecondsRange = " (seconds from 0 to ";
inline constexpr const char* kFramesRange = " (a whole number from 0 to ";
inline constexpr const char* kScreenshotUsage = "screenshot FILE";
inline constexpr const char* kAdUsage = "ad watch|close";
inline constexpr const char* kNoAdsStandIn = "no rewarded-ads stand-in in this scene";
// Said once on standard error when a window was asked for but none could open.
inline constexpr const char* kNoWindow = "no window (";
inline constexpr const char* kRunningHeadless = "): running headless";
}  // namespace client_texts
