#pragma once

// The shared procedures of every window, by what they do.
#include "ui/widgets/EntryBoxes.h"
#include "ui/widgets/ErrorMail.h"
#include "ui/widgets/ListBoxes.h"
#include "ui/widgets/UsageTips.h"
