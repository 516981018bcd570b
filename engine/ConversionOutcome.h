#pragma once

// How a conversion ended.
enum class ConversionOutcome { Done, Failed, Stopped };
