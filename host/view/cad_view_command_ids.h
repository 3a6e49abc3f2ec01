// The command identifiers the 3D view answers (the ribbon resource's symbols, and names of
// our own for the identifiers no ribbon element carries).
#pragma once

#define ID_BUTTON_ALIGN 32771
#define ID_VIEW_UNDO 32773
#define ID_VIEW_REDO 32774
#define ID_VIEW_0 32776
#define ID_VIEW_4 32777
#define CADVIEW_LOOK3D 32784
#define ID_VIEW_1 32790
#define ID_VIEW_2 32791
#define ID_VIEW_5 32792
#define ID_VIEW_7 32793
#define ID_VIEW_8 32794
#define ID_VIEW_6 32795
#define ID_VIEW_3 32796
#define ID_SOLID_HE 32800
#define ID_DWG_OPEN 32805
#define ID_DWG_KEEP 32806
#define ID_DWG_POINT 32807
#define ID_DWG_DELETE 32808
#define ID_MODIFY_COPY 32810
#define ID_MODIFY_MOVE 32811
#define ID_MODIFY_ROTATE 32812
#define ID_MODIFY_MIRROR 32813
#define ID_MODIFY_DELE 32814
#define ID_BUTTON10 32830
#define ID_DWG_MOVE 32834
#define ID_VIEW_ROTATE1 32846
#define ID_VIEW_ROTATE2 32847
#define ID_VIEW_ROTATE3 32848
#define ID_PRINT_MEMBERS 32852
#define ID_PRINT_RANGE 32853
#define ID_DWG_LSHOW 32855
#define ID_DWG_LHIDE 32856
#define ID_DWG_LALL 32857
#define ID_DRAW_LINE 32867
#define ID_OFFSET_LINE 32868
#define ID_QUERY_GANGJING 32869
#define ID_QUERY_GANGJING2 32871
#define ID_QUERY_FLOORS 32884
#define ID_DRAW_CIRCLE 32892
#define ID_DRAW_TEXT 32893
