#pragma once

/// Marks what a library exports. Everything else is hidden.
#define OVEX_API __attribute__((visibility("default")))
