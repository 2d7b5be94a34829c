#pragma once
// What the writers of each form give for each keyword of a record.

#include <optional>     // std::optional
#include <string>       // std::string
#include <string_view>  // std::string_view

#include "gp/record.h"

namespace gp {

// What a record lacks and a message must hold anyway.
struct MessageDefaults {
  std::string creationDate;  // the time of the writing, "2027-01-02T14:45:01"
};

// The value a message (KVN, XML) gives the keyword: the record's, or for one that every message
// must hold, its fallback (EARTH, TEME, UTC, SGP4; the creation date). Nothing for a keyword the
// message leaves out. Comments are not values.
std::optional<std::string_view> MessageValue(const Record& record, Keyword keyword,
                                             const MessageDefaults& defaults);

// The keywords of CelesTrak's CSV and JSON forms, in their order.
inline constexpr std::array<Keyword, 17> kTableKeywords{
    Keyword::kObjectName,    Keyword::kObjectId,           Keyword::kEpoch,
    Keyword::kMeanMotion,    Keyword::kEccentricity,       Keyword::kInclination,
    Keyword::kRaOfAscNode,   Keyword::kArgOfPericenter,    Keyword::kMeanAnomaly,
    Keyword::kEphemerisType, Keyword::kClassificationType, Keyword::kNoradCatId,
    Keyword::kElementSetNo,  Keyword::kRevAtEpoch,         Keyword::kBstar,
    Keyword::kMeanMotionDot, Keyword::kMeanMotionDdot,
};

}  // namespace gp
