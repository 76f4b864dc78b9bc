#pragma once

namespace OVEX {

/// No type: a concept has not been given one yet, or a lookup found none.
inline constexpr int kNoTypeId = -1;
/// The built-in type "AntiLink" of terms that are known but never reported.
inline constexpr int kAntiLinkTypeId = 0;
/// The type "Unknown" of terms that no word list or rule types.
inline constexpr int kUnknownTypeId = 1;
inline constexpr char kUnknownTypeName[] = "Unknown";
/// Pseudo types are numbered from here, skipping the ids of the resource's types.
inline constexpr int kFirstPseudoTypeId = 200;

}  // namespace OVEX
