#pragma once

namespace bex {

struct Matrix;
struct ModelData;

// A menu model under a world matrix, lit as the front end's lighting switch says; nothing for
// a model that did not load.
void DrawMenuModel(ModelData* model, const Matrix& world);

}  // namespace bex
