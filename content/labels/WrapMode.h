#pragma once

namespace content {

// Whether a label's layout may break its text into more lines to make it fit.
enum class WrapMode { NotAllowed = 0, Allowed = 1 };

}  // namespace content
