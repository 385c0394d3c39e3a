// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pack remover's resource and control ids, shared by its resource script and its dialog.
// Plain macros: the resource compiler reads this file too.

#define PACKSWEEP_IDI_ICON 128
#define PACKSWEEP_IDD_MAIN 129
#define PACKSWEEP_IDC_PACK_LIST 1000
#define PACKSWEEP_IDC_UNINSTALL 1001
#define PACKSWEEP_IDC_EXIT 1002
#define PACKSWEEP_IDC_DOWNLOAD 1004
