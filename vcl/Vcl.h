// Everything a form unit needs from the platform layer.
#pragma once

#include "Exception.h"
#include "MessageFlags.h"
#include "PlatformServices.h"
#include "TApplication.h"
#include "TButton.h"
#include "TCheckBox.h"
#include "TComboBox.h"
#include "TEdit.h"
#include "TForm.h"
#include "TGroupBox.h"
#include "TLabel.h"
#include "TOpenDialog.h"
#include "TPageControl.h"
#include "TRadioButton.h"
#include "TTabSheet.h"
