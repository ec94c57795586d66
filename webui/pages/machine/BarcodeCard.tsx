// The machine's barcode card: its label image and text with "Print Barcode", or the one-time
// "Generate Barcode" while the machine has none.
import { Box, Button, Card, CardContent, Typography } from '@mui/material';
import PrintIcon from '@mui/icons-material/Print';
import QrCodeIcon from '@mui/icons-material/QrCode';
import { notify } from '../../core/ui/notify.tsx';
import { openLabelWindow } from '../../core/ui/labelWindow.ts';

export interface BarcodeCardProps {
  /** A PNG data URL, or null without a usable image. */
  image: string | null;
  /** The label's text (the barcode, or "MACH-" + the machine id). */
  text: string;
  editing: boolean;
  generating: boolean;
  onGenerate(): void;
}

/** The machine label: 4 cm by 3 cm, the image 3.89995 cm wide, the text turned beside it. */
export function printMachineLabel(image: string | null, text: string): void {
  if (!image) {
    notify('error', 'No barcode available to print');
    return;
  }
  openLabelWindow({
    image,
    text,
    windowPx: { width: 400, height: 300 },
    pageCm: { width: 4, height: 3 },
    imageWidthCm: 3.89995,
    textWidthCm: 0.00005,
    fontPt: 10,
  });
}

export function BarcodeCard({ image, text, editing, generating, onGenerate }: BarcodeCardProps) {
  return (
    <Card sx={{ mt: 3 }}>
      <CardContent>
        <Typography variant="h6" sx={{ mb: 2 }}>
          Machine Barcode
        </Typography>
        {image ? (
          <Box sx={{ display: 'flex', flexDirection: 'column', alignItems: 'center', gap: 1 }}>
            <Box component="img" src={image} alt={`Barcode ${text}`} sx={{ width: 240, maxWidth: '100%', imageRendering: 'pixelated' }} />
            <Typography sx={{ fontFamily: 'monospace' }}>{text}</Typography>
            <Button variant="contained" startIcon={<PrintIcon />} onClick={() => printMachineLabel(image, text)}>
              Print Barcode
            </Button>
          </Box>
        ) : (
          !editing && (
            <Box sx={{ display: 'flex', flexDirection: 'column', alignItems: 'center', gap: 1 }}>
              <Typography color="text.secondary">No barcode generated for this machine</Typography>
              <Button variant="contained" startIcon={<QrCodeIcon />} onClick={onGenerate} disabled={generating}>
                {generating ? 'Generating Barcode...' : 'Generate Barcode'}
              </Button>
            </Box>
          )
        )}
        <Typography variant="body2" color="text.secondary" sx={{ mt: 2 }}>
          Note: Barcode can only be generated once and cannot be changed
        </Typography>
      </CardContent>
    </Card>
  );
}
