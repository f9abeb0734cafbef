#pragma once
// Data stored in the running program's file as RCDATA resources (pictures, fonts), read in place.
#include <cstdint>
#include <span>

// The bytes of the RCDATA resource numbered id in the running program, mapped with the program
// and valid while it runs; empty when there is no such resource (ids outside 1 to 65535 name none).
std::span<const std::uint8_t> rt_resource_data(int id);
