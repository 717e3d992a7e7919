#pragma once

namespace cricket {

// The stadium's pieces, the crowd, the real-time shadows and the match cameras.
void RegisterStadiumClasses();

}  // namespace cricket
