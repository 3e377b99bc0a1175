/*
 * Answers through one switch without a default: a reason it does not list falls through to false,
 * so use goes on.
 */
#include "CameraChange.h"

namespace CameraChange {

bool EndsUse(CameraOwner::Leave eWhy)
{
    switch (eWhy) {
    case CameraOwner::Leave::Removed:
    case CameraOwner::Leave::Replaced:
    case CameraOwner::Leave::Lost:
        return true;
    case CameraOwner::Leave::Reset:
    case CameraOwner::Leave::Reopened:
        break;
    }
    return false;
}

} // namespace CameraChange
