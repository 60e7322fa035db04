#pragma once

#include <optional>
#include <string>
#include <vector>

#include "helpers/Describe.h"

namespace tindlewick {

/// The reply of the geolocation service, which gives null for what it does not know.
struct LocationData {
  struct Language {
    std::string code;
    std::string name;
    std::string native;
    BOOST_DESCRIBE_CLASS(Language, (), (code, name, native), (), ())
  };

  struct Location {
    std::optional<int> geoname_id;
    std::string capital;
    std::vector<Language> languages;
    std::string country_flag;
    std::string country_flag_emoji;
    std::string country_flag_emoji_unicode;
    std::string calling_code;
    std::optional<bool> is_eu;
    BOOST_DESCRIBE_CLASS(Location, (),
                         (geoname_id, capital, languages, country_flag, country_flag_emoji, country_flag_emoji_unicode,
                          calling_code, is_eu),
                         (), ())
  };

  std::string ip;
  std::string type;
  std::string continent_code;
  std::string continent_name;
  std::string country_code;
  std::string country_name;
  std::string region_code;
  std::string region_name;
  std::string city;
  std::string zip;
  std::optional<double> latitude;
  std::optional<double> longitude;
  Location location;
};
BOOST_DESCRIBE_STRUCT(LocationData, (),
                      (ip, type, continent_code, continent_name, country_code, country_name, region_code, region_name,
                       city, zip, latitude, longitude, location))

}  // namespace tindlewick
