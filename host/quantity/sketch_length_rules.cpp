/*
 * Builds a fresh rules value on each call, so without a document the caller gets documentOpen
 * false and an all-zero bend table.
 */
#include "host/quantity/sketch_length_rules.h"

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/document/document_a.h"

SketchLengthRules ActiveSketchLengthRules() {
    SketchLengthRules rules;
    sys::Application* app = sys::AppInstance();
    sys::Document* document = app ? app->GetDocument() : nullptr;
    if (!document)
        return rules;
    rules.documentOpen = true;
    // Any other document type gets the table of default-constructed settings.
    if (auto* full = dynamic_cast<sys::DocumentA*>(document))
        rules.bendTable = full->Settings().bendAdjustments;
    else
        rules.bendTable = sys::DesignSettings{}.bendAdjustments;
    return rules;
}
