#pragma once

namespace cv {

class Node;
class ParticleEmitter;

// The sea's particle effects of the hunt, made on a node of the layout that names them. The sprite is
// taken from a hidden image in the node ("sprite"), so the layout says what the drops look like.
// A drop-shaped splash thrown up where an avatar falls in.
ParticleEmitter& AttachSplash(Node& node);
// Foam churning round an island while it sinks, for as long as it plays.
ParticleEmitter& AttachFoam(Node& node);

}  // namespace cv
