/*
 * Collects the names by which code finds the console's art, so each text must match the art
 * exactly.
 */
#pragma once

#include <string_view>

namespace brx::corvid::tablegames::silverdeal::utility {

// Asset ids, button ids and frame labels of the console's art.
class ArtConstants {
public:
    ArtConstants() = delete;

    static constexpr std::string_view BTN_DEAL = "btn_Deal";
    static constexpr std::string_view BTN_HIT = "btn_Hit";
    static constexpr std::string_view BTN_STAND = "btn_Stand";
    static constexpr std::string_view BTN_DOUBLE = "btn_Double";
    static constexpr std::string_view BTN_SPLIT = "btn_Split";
    // The insurance ids are shortened in the art, so their text cannot be worked out from the
    // constant's name.
    static constexpr std::string_view BTN_INSURANCE = "btn_Ins";
    static constexpr std::string_view BTN_INSURANCE_NO = "btn_InsNo";
    static constexpr std::string_view BTN_CLEAR = "btn_Clear";
    static constexpr std::string_view BTN_REBET = "btn_Rebet";
    static constexpr std::string_view TXT_BALANCE = "txt_Balance";
    static constexpr std::string_view TXT_BALANCE_TRANSLATE_ID = "@BALANCE_LABEL";
    // BlackjackButton shows "Active" on release and "Hidden" when disabled; renaming either frame
    // in the art means changing it here too.
    static constexpr std::string_view BTN_FRAME_ACTIVE = "Active";
    static constexpr std::string_view BTN_FRAME_HIDDEN = "Hidden";
    static constexpr std::string_view BTN_FRAME_DEPRESSED = "Depressed";
};

}  // namespace brx::corvid::tablegames::silverdeal::utility
