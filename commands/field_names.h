#pragma once
// The control names of the window's input boxes and result labels: the only way the
// commands, the window and the scenario driver name a field.
#include <array>
#include <string_view>

namespace brevanto::field {

inline constexpr std::string_view kText1 = "Text1";      // RL [ohm], parallel model
inline constexpr std::string_view kText2 = "Text2";      // RL [ohm], series model
inline constexpr std::string_view kText3 = "Text3";      // Ro [ohm]
inline constexpr std::string_view kText4 = "Text4";      // CL [pF]
inline constexpr std::string_view kText5 = "Text5";      // XL [ohm]
inline constexpr std::string_view kText6 = "Text6";      // Lpar [nH], never checked
inline constexpr std::string_view kText7 = "Text7";      // RFC [nH]
inline constexpr std::string_view kText8 = "Text8";      // L [nH]
inline constexpr std::string_view kText9 = "Text9";      // f [MHz]
inline constexpr std::string_view kText10 = "Text10";    // Ls [nH]
inline constexpr std::string_view kText11 = "Text11";    // Po [W]
inline constexpr std::string_view kLabel31 = "Label31";  // C1 [pF]
inline constexpr std::string_view kLabel32 = "Label32";  // C2 [pF]
inline constexpr std::string_view kLabel33 = "Label33";  // Req [ohm]
inline constexpr std::string_view kLabel34 = "Label34";  // Xeq [ohm]
inline constexpr std::string_view kLabel35 = "Label35";  // R [ohm]
inline constexpr std::string_view kLabel36 = "Label36";  // X [ohm]
inline constexpr std::string_view kLabel48 = "Label48";  // Vce picco [V]
inline constexpr std::string_view kLabel49 = "Label49";  // Ic picco [A]

// Every field, input boxes first, in the order the scenario driver lists them.
inline constexpr std::array<std::string_view, 19> kAll{
    kText1,  kText2,   kText3,   kText4,   kText5,   kText6,   kText7,   kText8,   kText9,  kText10,
    kText11, kLabel31, kLabel32, kLabel33, kLabel34, kLabel35, kLabel36, kLabel48, kLabel49};

}  // namespace brevanto::field
