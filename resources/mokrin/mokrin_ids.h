// Resource ids of mokrin1 and mokrin2: the menu bar they share, its
// commands and popups, and the dialogs. Read by the resource compiler
// (shared.rc, mokrin1.rc, mokrin2.rc) and by the C++ code of the programs
// and their tests, so that one name leads to every use.
#pragma once
#ifndef MOKRIN_IDS_H
#define MOKRIN_IDS_H

#define MK_MENU 30001

// Menu commands.
#define MK_CM_READ_DATA 40042
#define MK_CM_REMOVE_DATA 40043
#define MK_CM_PARAMETERS 40005
#define MK_CM_PLOT1 40011
#define MK_CM_PLOT2 40012
#define MK_CM_GRID 40054
#define MK_CM_TABLE1 40016
#define MK_CM_TABLE2 40017
#define MK_CM_SAVE_REPORT 40008
#define MK_CM_SAVE_TABLE1 40007
#define MK_CM_SAVE_TABLE2 40006
#define MK_CM_SAVE_PARAMFILE 40009
#define MK_CM_PRINT_REPORT 40020
#define MK_CM_PRINT_TABLE1 40018
#define MK_CM_PRINT_TABLE2 40019
#define MK_CM_ABOUT 40035
#define MK_CM_END 40004

// Popups, placed on the menu bar by the menu's companion record.
#define MK_POPUP_DATA 40001
#define MK_POPUP_GRAPHS 40010
#define MK_POPUP_TABLES 40015
#define MK_POPUP_SAVE 40002
#define MK_POPUP_PRINT 40003

// Dialogs: the parameters (each program's own) and the two tables.
#define MK_DLG_PARAMETERS 101
#define MK_DLG_TABLE1 102
#define MK_DLG_TABLE2 103

// Controls of MK_DLG_PARAMETERS: its group boxes, the fields of the values
// and their labels. mokrin2 has Tm and Jm and shows tau0 and P0 only;
// mokrin1 has no Tm and Jm.
#define MK_GROUP_EXPERIMENT 1001
#define MK_GROUP_PEAK 1004
#define MK_GROUP_GRID 1009
#define MK_B 1002
#define MK_T0 1010
#define MK_EA 1011
#define MK_TM 1017
#define MK_JM 1016
#define MK_TAU0 1012
#define MK_P0 1013
#define MK_TMIN 1048
#define MK_TMAX 1014
#define MK_NOUT 1049
#define MK_B_LABEL 1003
#define MK_T0_LABEL 1005
#define MK_EA_LABEL 1008
#define MK_TM_LABEL 1028
#define MK_JM_LABEL 1015
#define MK_TAU0_LABEL 1006
#define MK_P0_LABEL 1007
#define MK_TMIN_LABEL 1026
#define MK_TMAX_LABEL 1027
#define MK_NOUT_LABEL 1029

// The length limits of its fields: every real field, and Nout.
#define MK_REAL_LENGTH 11
#define MK_NOUT_LENGTH 4

// Controls of the table dialogs: the column header and the rows.
#define MK_TABLE1_HEADER 1019
#define MK_TABLE1_ROWS 1027
#define MK_TABLE2_HEADER 1019
#define MK_TABLE2_ROWS 1031
#define MK_TABLE_LENGTH 64000

#endif
