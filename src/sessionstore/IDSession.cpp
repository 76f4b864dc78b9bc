/*
 * Defines the constructors, assignment and destructor of IDSession out of line, with default
 * behaviour.
 */
#include "sessionstore/IDSession.h"

namespace OVEX {

IDSession::IDSession() = default;
IDSession::IDSession(const IDSession&) = default;
IDSession& IDSession::operator=(const IDSession&) = default;
IDSession::~IDSession() = default;

}  // namespace OVEX
