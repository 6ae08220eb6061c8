#pragma once

#include "framework/diagnostics/FrameworkException.h"

namespace framework {

// Text that is not the JSON the reader accepts, or data that does not fit the record it is read
// into. Always thrown, whatever the throw policy says: a caller never gets half a document.
class InvalidJsonFormatException : public FrameworkException {
public:
    using FrameworkException::FrameworkException;
};

}  // namespace framework
