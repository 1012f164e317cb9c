#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

// The picture a trap sprite starts with, by trap kind id. Built on first use and never
// changed; kinds without a row have no first picture.
const std::unordered_map<uint32_t, std::string>& TrapFrame0();
