// sys::Editor: the interface through which a command asks the user for input (points,
// entities, edges, parts, items of the imported drawing) and uses a few services of the
// view (forms, the view matrix and standard views, extents, hidden entities, regions,
// running a function on the UI thread, hit tests).
//
// The host implements it once (sys::InEditor); the plug-ins call the host's editor through
// this table, so the order of the operations below is binding: slot n is the n-th virtual
// operation, counting from 0. Add nothing in between, and no virtual destructor.
//
// Every prompt returns its out-parameter. A prompt made on the UI thread, or while the
// document stops the running command, returns status 0 at once (GetEntities with "current"
// still answers from the pre-selection while a command is stopped).
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/document/prompt/prompt_filter.h"
#include "tolvek/sys/document/view_messages.h"
#include "tolvek/sys/pick/depth_vertex.h"

namespace ui {
class Control;
}

namespace sys {

class DrawJig;
class Entity;
class PromptCadEntityResult;
class PromptCadEntitysResult;
class PromptEntityResult;
class PromptEntitysResult;
class PromptLineResult;
class PromptLinesResult;
class PromptPartsResult;
class PromptPointResult;
class RegionSet;
class WorldDraw;
struct Bound2d;
struct Bound3d;
struct Matrix44;
struct Point2d;
struct Point3d;

// Draws an object into a hit-testing sink for PickInView.
using EntityDrawFunction = void (*)(WorldDraw* draw, Entity* entity);

class Editor {
public:
    // 0: a point (sys::Tool_GetPoint); the jig, when given, previews at the cursor.
    virtual PromptPointResult& GetPoint(PromptPointResult& out, const wchar_t* prompt, DrawJig* jig) = 0;
    // 1: as 0 with a rubber line from the base point; no preview for a null base.
    virtual PromptPointResult& GetPointFrom(PromptPointResult& out, const wchar_t* prompt,
                                            const Point3d* base) = 0;
    // 2: as 0 without a preview.
    virtual PromptPointResult& GetPointPlain(PromptPointResult& out, const wchar_t* prompt) = 0;
    // 3: one entity, or an automatic pick for a text "&Point(x,y...".
    virtual PromptEntityResult& GetEntity(PromptEntityResult& out, const wchar_t* prompt,
                                          PromptFilter filter) = 0;
    // 4: several entities, or the pre-selection for a text "current...".
    virtual PromptEntitysResult& GetEntities(PromptEntitysResult& out, const wchar_t* prompt,
                                             PromptFilter filter) = 0;
    // 5: the items of the imported drawing crossing the model box; no interaction.
    virtual PromptCadEntitysResult& GetCadEntitiesInBox(PromptCadEntitysResult& out, const Bound2d& box,
                                                        CadEntityFilter filter) = 0;
    // 6: several items of the imported drawing.
    virtual PromptCadEntitysResult& GetCadEntities(PromptCadEntitysResult& out, const wchar_t* prompt,
                                                   CadEntityFilter filter) = 0;
    // 7: one item of the imported drawing.
    virtual PromptCadEntityResult& GetCadEntity(PromptCadEntityResult& out, const wchar_t* prompt,
                                                CadEntityFilter filter) = 0;
    // 8: the host's view shows the form modally; its answer, once the form's window is gone.
    virtual LRESULT ShowDialog(ui::Control* form) = 0;
    // 9: the default tool, then the host shows the form in its side panel; its answer.
    virtual LRESULT ShowPanel(ui::Control* form) = 0;
    // 10: the current view matrix.
    virtual void GetViewMatrix(Matrix44& out) = 0;
    // 11: a standard view, redrawn.
    virtual void SetStandardView(int number) = 0;
    // 12: the view matrix becomes the translation by minus the point.
    virtual void SetViewRotation(const Point2d& point) = 0;
    // 13: the x and y ranges of an item of the imported drawing as the plan shows it.
    virtual void MeasureDrawable(Bound2d& out, CadEntity* item) = 0;
    // 14: the extents of what the entity draws.
    virtual void MeasureEntity(Bound3d& out, Entity* entity) = 0;
    // 15: shows the previously hidden entities again and hides the listed ones (null: none).
    virtual void SetHidden(const std::vector<Entity*>* entities) = 0;
    // 16: parts of entities (and items of the imported drawing with flags bit 2); flags bit
    // 0 allows a selection box, bit 1 keeps the prompt open until the right button.
    virtual PromptPartsResult& GetParts(PromptPartsResult& out, const wchar_t* prompt, int flags,
                                        CadEntityFilter filter) = 0;
    // 17: the corners of the region of a prepared set around the point; false when the
    // point lies in none. A trace that runs into a loop throws "err".
    virtual bool QueryRegions(RegionSet* regions, const Point2d& point, std::vector<Point2d>& outline) = 0;
    // 18: the same over a set built once from the outlines of the current floor that meet
    // the visible part of the view. Only entities of a class in classNames (a null-terminated
    // list; null for every entity) bound the regions.
    virtual bool FindRegion(const Point2d& point, std::vector<Point2d>& outline,
                            const char* const* classNames) = 0;
    // 19: a set from all outlines of the current floor, of the entities as in 18; free it
    // with slot 20.
    virtual RegionSet* BuildRegions(const char* const* classNames) = 0;
    // 20: frees a set of slot 19; nothing for null.
    virtual void FreeRegions(RegionSet* regions) = 0;
    // 21: one edge of an entity (or, with the option, of the imported drawing).
    virtual PromptLineResult& GetLine(PromptLineResult& out, const wchar_t* prompt, int withDrawing,
                                      DrawJig* jig) = 0;
    // 22: several edges.
    virtual PromptLinesResult& GetLines(PromptLinesResult& out, const wchar_t* prompt, int withDrawing,
                                        DrawJig* jig) = 0;
    // 23: the x extent of the text at the origin with that height and width factor.
    virtual double MeasureText(const wchar_t* text, float height, float widthFactor) = 0;
    // 24: calls the function with the argument on the UI thread; its result.
    virtual LRESULT RunOnUiThread(ViewThreadFunction function, LPARAM argument) = 0;
    // 25: hit test of what the object draws against the view: a box of zero size is a depth
    // pick around the projected point, any other box a window pick; hits are appended.
    virtual int PickInView(EntityDrawFunction draw, Entity* object, const Bound3d& area,
                           std::vector<DepthHit>& hits) = 0;
    // 26: hides the floor drawing's layers of that name; null shows all.
    virtual void HideDrawingLayer(const wchar_t* layer) = 0;
    // 27: the entity's cached drawing is dropped so that it is drawn anew.
    virtual void DropCachedDrawing(Entity* entity) = 0;

protected:
    // Owned by the document; never deleted through the interface.
    ~Editor() = default;
};

} // namespace sys
