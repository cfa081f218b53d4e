#pragma once
// Window helpers on Qt Widgets standing in for the classic forms run time.

#include "forms/controlarray.h"
#include "forms/controls.h"
#include "forms/dialogs.h"
#include "forms/eventloop.h"
#include "forms/events.h"
#include "forms/fonts.h"
#include "forms/form.h"
#include "forms/pointer.h"
#include "forms/twips.h"
