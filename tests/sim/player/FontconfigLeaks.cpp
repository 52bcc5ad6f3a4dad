// The player test programs lay text out with pango.
#include "platform/render/FontconfigLeaks.hpp"
