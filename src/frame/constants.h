// Constants: the speaker names of the dialogue scripts and the per-language script folders.
#pragma once

namespace fc {

// Compile-time strings with no state or code, shared as one spelling of each speaker and script
// folder.
struct Constants {
  // Same text as KATE_NAME, but a separate constant; compare by content, since equal literals need
  // not share an address.
  static constexpr const char* PLAYER_NAME = "Kate";
  static constexpr const char* KATE_NAME = "Kate";
  // The value is what counts, not the identifier: a script line says Michael, never Mike, to match
  // this.
  static constexpr const char* MIKE_NAME = "Michael";
  static constexpr const char* MARK_NAME = "Mark";
  static constexpr const char* FATHER_NAME = "Dad";
  static constexpr const char* MOTHER_NAME = "Mom";
  static constexpr const char* EMMA_NAME = "Emma";
  static constexpr const char* SAM_NAME = "Sam";
  static constexpr const char* ANDREW_NAME = "Andrew";
  static constexpr const char* SOPHIE_NAME = "Sophie";
  static constexpr const char* BARRTENDER_NAME = "Bartender";
  static constexpr const char* CALEB_NAME = "Caleb";

  // Each folder ends in a slash, so a file name can be appended directly.
  static constexpr const char* ENGLISH_FOLDER = "English/";
  static constexpr const char* PORTUGUESE_FOLDER = "Portuguese/";
  static constexpr const char* FRENCH_FOLDER = "French/";
  static constexpr const char* SPANISH_FOLDER = "Spanish/";
  static constexpr const char* ITALIAN_FOLDER = "Italian/";
  static constexpr const char* TURKISH_FOLDER = "Turkish/";
  static constexpr const char* ARABIC_FOLDER = "Arabic/";
  // Named for the country, unlike its neighbours.
  static constexpr const char* RUSSIA_FOLDER = "Russia/";
  static constexpr const char* CHINESE_FOLDER = "Chinese/";
  static constexpr const char* FLIPINO_FOLDER = "Filipino/";  // folder of the value "Flipino"
  static constexpr const char* POLISH_FOLDER = "Polish/";
};

}  // namespace fc
