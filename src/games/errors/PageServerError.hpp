#pragma once

#include "games/errors/GameEngineError.hpp"

namespace brx::corvid::games::errors {

// Raised for faults of the page configuration.
class PageServerError : public GameEngineError {
public:
    using GameEngineError::GameEngineError;
};

}  // namespace brx::corvid::games::errors
