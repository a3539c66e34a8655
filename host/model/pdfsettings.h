#pragma once

#include "host/model/propertytable.h"

// The PDF settings a document keeps: 54 properties under their own names, each starting
// at zero, false or empty text.
PropertyTable makePdfSettings();
