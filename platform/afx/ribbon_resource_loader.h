// Builds a ribbon bar from a ribbon definition: a resource of type 28 (RT_RIBBON) holding
// XML text in UTF-8. The definition is ours; this is its one description.
//
//   <ribbon>                                   the root; children in any order
//     <application_button image="372" keys="F"/>
//         image: bitmap resource of the button's picture; keys: its key tip
//     <main_category name="文件" small_images="324" large_images="114"
//                    small_size="16" large_size="32">
//         the application menu; its children are menu elements (below) and
//       <recent_files label="最近打开的工程" width="300"/>
//       <bottom_button id="32882" text="设置" small_image="10" keys="S"/>
//     </main_category>
//     <category name="开始" keys="H" small_images="110" large_images="114"
//               small_size="16" large_size="32">
//       <panel name="编辑" keys="ZE">  elements (below)  </panel>
//     </category>
//     <quick_access> <item id="57603"/> ... </quick_access>
//         copies of the elements with these command ids, in this order
//     <tabs small_images="0" large_images="0"> elements </tabs>
//         elements at the right end of the tab row; their images come from these strips,
//         or from the main category's when none are given
//   </ribbon>
//
// Elements (inside panels, the main category, tabs, and buttons for their sub-items):
//   <button id="32773" text="撤销" small_image="0" large_image="-1" keys="U"
//           tooltip="撤销" description="撤销上一步操作" default_command="true"
//           always_large="false"> sub-items </button>
//       id: command id (0..4294967295, default 0); images: indexes into the strips of the
//       category (-1 or missing: none); a button without large_image is small. Sub-items
//       make a drop-down; default_command="false" makes the whole button open it.
//   Any other element name is built by the factory registered for it (RegisterElementKind),
//   so that element classes of their own (check boxes, combo boxes, separators) plug in;
//   names without a factory are skipped.
//
// Numbers are decimal. Sizes are pixels of the square images in the strips (1..256).
// Outside data rules: a definition that is not well-formed XML keeps what was read before
// the fault (the loader builds that much and answers FALSE); a root other than <ribbon>
// builds nothing; attributes out of range take their defaults; unknown elements and
// attributes are skipped.
#pragma once

#include <functional>
#include <string>

#include "platform/afx/ribbon_xml_node.h"
#include "platform/types.h"

class CMFCRibbonBar;
class CMFCRibbonBaseElement;

class PLATFORM_API RibbonResourceLoader {
public:
    // Makes an element from its definition; null skips it. The loader owns the answer.
    using ElementFactory = std::function<CMFCRibbonBaseElement*(const RibbonXmlNode& node)>;

    // TRUE when the definition was read whole and built; the bar keeps what was built either
    // way (after a definition that could not be found, nothing).
    static BOOL LoadFromResource(CMFCRibbonBar& bar, UINT uiXMLResID, LPCWSTR lpszResType, HINSTANCE hInstance);
    static BOOL LoadFromBuffer(CMFCRibbonBar& bar, const std::string& xml);

    // Element names of other element classes; a later registration of a name replaces the
    // earlier one. "button" is built in.
    static void RegisterElementKind(const std::wstring& name, ElementFactory factory);

    // Common attributes every element takes: id, text, keys, tooltip, description.
    static void ApplyCommonAttributes(CMFCRibbonBaseElement& element, const RibbonXmlNode& node);
};
