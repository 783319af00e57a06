#pragma once

namespace engine::ecs {

// The names by which systems are placed in the Schedule. A frame runs them so, with `...` where a system goes that
// asks for no particular place:
//
//   InitializationPhase      CommandPlaybackSystem, other first systems, StreamingPhase, ..., last systems
//     StreamingPhase         ..., TemplateLoadingSystem
//   SimulationPhase          first systems, FixedStepPhase (once for each step due), ..., TransformPhase, last systems
//     FixedStepPhase         first systems, ..., PhysicsPhase, last systems
//       PhysicsPhase         the physics engine's step, ..., AfterPhysicsPhase
//         AfterPhysicsPhase  first systems, CharacterPhysicsPhase, ...
//     TransformPhase         ParentSystem, other first systems, ..., WorldMatrixSystem, other last systems
//   PresentationPhase        ...
class InitializationPhase;
class StreamingPhase;
class SimulationPhase;
class FixedStepPhase;
class PhysicsPhase;
class AfterPhysicsPhase;
class CharacterPhysicsPhase;
class TransformPhase;
class PresentationPhase;

class CommandPlaybackSystem;
class TemplateLoadingSystem;
class ParentSystem;
class WorldMatrixSystem;

}  // namespace engine::ecs
