"""Turns samples into sound files."""

import io
import subprocess
import tempfile
import wave
from pathlib import Path

import numpy

from .errors import ContentError

SAMPLE_RATE = 44100
MP3_KILOBITS = 112


def to_wav(samples: numpy.ndarray, rate: int) -> bytes:
    """A 16-bit WAV file of samples from -1 to 1, shaped (frames,) or (frames, channels)."""
    out = io.BytesIO()
    with wave.open(out, "wb") as file:
        file.setnchannels(1 if samples.ndim == 1 else samples.shape[1])
        file.setsampwidth(2)
        file.setframerate(rate)
        file.writeframes((numpy.clip(samples, -1, 1) * 32767).astype("<i2").tobytes())
    return out.getvalue()


def to_mp3(wav: bytes) -> bytes:
    # Written to a file, because only then can the encoder note its padding, which a seamless loop needs.
    with tempfile.TemporaryDirectory() as folder:
        target = Path(folder, "sound.mp3")
        command = ["lame", "--quiet", "-q", "5", "-b", str(MP3_KILOBITS), "-", str(target)]
        result = subprocess.run(command, input=wav, capture_output=True, check=False)
        if result.returncode != 0:
            raise ContentError(f"lame failed: {result.stderr.decode(errors='replace')}")
        return target.read_bytes()
