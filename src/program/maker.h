#pragma once
// The maker's address, shown on the title screen and in the maker window.

namespace zelvo::program::maker {

inline constexpr const char* kName = "Quon Engineering";
inline constexpr const char* kStreet = "2217 Foundry Street, Suite 4";
inline constexpr const char* kTown = "Harlan Springs, OR 97399";
inline constexpr const char* kTelephone = "Telephone (503) 555-0147";

}  // namespace zelvo::program::maker
